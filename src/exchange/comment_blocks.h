#pragma once
// Old-layout comment blocks: the lines after a "Comment:" line up to the line "End Comment:",
// in a text file or in the first column of a worksheet. The lines are joined with CR LF; empty
// lines before the first text leave no trace. A line whose double quotes are out of place is
// taken as read and never closes the block. A block never swallows the group after it: a line
// that opens a group (one of the reader's group keywords, or a section's keyword) ends the block
// and is read again as the record it is. The readers add nothing to the good-record counter:
// their callers add the returned line count where they count comment lines.

#include <initializer_list>
#include <string>
#include <string_view>

#include "exchange/import_run.h"
#include "platform/workbook/sheet.h"

namespace ListUtils {

// The keywords that open a group of the reader: "Region:", "Item:"; none for data records.
using GroupKeywords = std::initializer_list<std::string_view>;

// Whether the readers take the line (or cell) for the closing "End Comment:": the keyword record,
// blanks and TABs after it and enclosing double quotes aside.
bool ClosesCommentBlock(std::string_view line);

// Whether a line of a file ends a comment block whose reader knows the sections and group
// keywords: it closes the block, or it opens a group or section.
bool EndsCommentBlock(std::string_view line, const exchange::SectionHeaderTable& sections,
                      GroupKeywords groupKeywords);

// Reads from the run's input, positioned after the "Comment:" line, up to and including the
// closing line (or to the end of the file, or to the line that opens a group, which is put back);
// RecordNumber counts every line taken. `lineCount` receives the number of comment lines, the
// closing line not counted.
std::string ReadCommentLinesFromFile(exchange::ImportRun& run, long& lineCount, GroupKeywords groupKeywords = {});

// The same over the first column of a worksheet's used range: `row` comes in on the "Comment:"
// cell and goes out on the "End Comment:" cell, or on the row before the first row that is no
// comment line (one holding a value beyond column A, or a group keyword in it), or on the last row.
// A cell that has no text (an error value) is logged as the record's error and passed over.
std::string ReadCommentLinesFromSheet(exchange::ImportRun& run, const workbook::Sheet& sheet, long& row,
                                      long& lineCount, GroupKeywords groupKeywords = {});

}  // namespace ListUtils
