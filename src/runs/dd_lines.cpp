/*
 * Formats the small pieces of GAMS text that the block writers share, so that quoting and columns
 * are the same in each block. Most functions write one finished line; AppendQuotedLabels only adds
 * to the caller's string.
 */
#include "runs/dd_lines.h"

#include <algorithm>
#include <string>

#include "core/windows1252.h"

namespace runs {

namespace {
constexpr std::size_t kDescriptionLength = 50;
}  // namespace

void AppendQuotedLabels(std::string& line, const core::GamsTemplate& layout, const core::TemplateRowView& row,
                        bool stochastic) {
  bool first = true;
  core::ExpandTemplate(layout, row, stochastic, [&](std::string_view label) {
    // The dot goes before each label but the first: two labels a and b give 'a'.'b'.
    if (!first) line += '.';
    first = false;
    line += '\'';
    line += label;
    line += '\'';
  });
}

std::string QuotedText(std::string text) {
  // The text it's "new" becomes "it's 'new'", with double quotes only at the ends.
  char quote = '\'';
  if (text.find('\'') != std::string::npos) {
    quote = '"';
    std::replace(text.begin(), text.end(), '"', '\'');
  }
  return quote + text + quote;
}

void WriteSetHeader(RunFileWriter& file, std::string_view name) {
  file.Tab(1).Write("SET ").Write(name).Write(" /").EndLine();
}

void WriteBlockEnd(RunFileWriter& file, std::string_view terminator) { file.Tab(1).Write(terminator).EndLine(); }

void WriteMember(RunFileWriter& file, std::string_view text) { file.Tab(3).Write(text).EndLine(); }

void WriteQuotedMember(RunFileWriter& file, std::string_view name) {
  file.Tab(3).Write("'").Write(name).Write("'").EndLine();
}

void WriteRegionItemMember(RunFileWriter& file, std::string_view region, std::string_view item) {
  file.Tab(3).Write("'").Write(region).Write("'").Tab(15).Write(".'").Write(item).Write("'").EndLine();
}

void WriteMemberWithDescription(RunFileWriter& file, int itemNameWidth, std::string_view name,
                                const dao::Value& description) {
  const std::string quoted =
      QuotedText(description.IsNull() ? "Null" : core::LeadingCharacters(description.ToText(), kDescriptionLength));
  // The closing quote is written apart, at a fixed column. With a width of 10 the opening quote is
  // at column 16, up to 50 characters fill 17 to 66, and the closing quote stands at 67.
  const std::string_view mark(quoted.data(), 1);
  file.Tab(3).Write("'").Write(name).Write("'");
  file.Tab(itemNameWidth + 6).Write(std::string_view(quoted).substr(0, quoted.size() - 1));
  file.Tab(itemNameWidth + 57).Write(mark).EndLine();
}

}  // namespace runs
