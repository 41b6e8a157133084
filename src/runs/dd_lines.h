#pragma once
// Lines that several data-dictionary blocks share: set headers and ends, members, and members with
// their description between quotes.

#include <string>
#include <string_view>

#include "core/gams_template.h"
#include "platform/dao/value.h"
#include "runs/run_file_writer.h"

namespace runs {

// The labels of a row through an index template, each quoted, joined by ".", appended to `line`.
void AppendQuotedLabels(std::string& line, const core::GamsTemplate& layout, const core::TemplateRowView& row,
                        bool stochastic);

// The text between quotes: apostrophes, or double quotes when it holds an apostrophe (any double
// quote in it then written as an apostrophe), so that GAMS reads it whole.
std::string QuotedText(std::string text);

// "SET <name> /" at column 1.
void WriteSetHeader(RunFileWriter& file, std::string_view name);
// The block's terminator ("/;" or ";") at column 1.
void WriteBlockEnd(RunFileWriter& file, std::string_view terminator = "/;");
// The text at column 3, a line of its own.
void WriteMember(RunFileWriter& file, std::string_view text);
// "'<name>'" at column 3.
void WriteQuotedMember(RunFileWriter& file, std::string_view name);
// "'<region>'" at column 3 and ".'<item>'" at column 15.
void WriteRegionItemMember(RunFileWriter& file, std::string_view region, std::string_view item);
// "'<name>'" at column 3 and the first 50 characters of the description (Null: the word Null)
// between quotes at columns itemNameWidth + 6 and itemNameWidth + 57, quoted as QuotedText does.
void WriteMemberWithDescription(RunFileWriter& file, int itemNameWidth, std::string_view name,
                                const dao::Value& description);

}  // namespace runs
