#pragma once
// Old-layout comment blocks: the lines after a "Comment:" line up to the line "End Comment:",
// in a text file or in the first column of a worksheet. The lines are joined with CR LF; empty
// lines before the first text leave no trace. A line whose double quotes are out of place is
// taken as read and never closes the block. The readers add nothing to the good-record counter:
// their callers add the returned line count where they count comment lines.

#include <string>

#include "exchange/import_run.h"
#include "platform/workbook/sheet.h"

namespace ListUtils {

// Whether the readers take the line (or cell) for the closing "End Comment:": blanks around it and
// enclosing double quotes aside.
bool ClosesCommentBlock(const std::string& line);

// Reads from the run's input, positioned after the "Comment:" line, up to and including the
// closing line (or to the end of the file); RecordNumber counts every line. `lineCount` receives
// the number of comment lines, the closing line not counted.
std::string ReadCommentLinesFromFile(exchange::ImportRun& run, long& lineCount);

// The same over the first column of a worksheet's used range: `row` comes in on the "Comment:"
// cell and goes out on the "End Comment:" cell, or one past the last row when there is none. A
// cell that has no text (an error value) is logged as the record's error and passed over.
std::string ReadCommentLinesFromSheet(exchange::ImportRun& run, const workbook::Sheet& sheet, long& row,
                                      long& lineCount);

}  // namespace ListUtils
