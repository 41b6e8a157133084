/*
 * Gathers the lines of a comment block into one string, from a text file or from column A of a
 * sheet. Both readers look for the closing line first, then for a line that begins a record or
 * group, and add what is left through AddLine. A line that belongs to the next record is handed
 * back: put back into the input for a file, or by stepping the row and record counters back for a
 * sheet.
 */
#include "exchange/comment_blocks.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "core/error_text.h"
#include "core/import_fields.h"
#include "core/text_helpers.h"
#include "exchange/section_file.h"
#include "platform/workbook/sheet.h"

namespace ListUtils {

namespace {

void AddLine(std::string& comment, const std::string& line, long& lineCount) {
  // Empty lines count too, even those that leave no trace: "", "a", "", "b" give a count of 4 and
  // the text "a", CR LF, CR LF, "b".
  ++lineCount;
  comment += comment.empty() ? line : "\r\n" + line;
}

bool IsGroupKeyword(std::string_view field, GroupKeywords groupKeywords) {
  return std::find(groupKeywords.begin(), groupKeywords.end(), field) != groupKeywords.end();
}

// A line of a file that opens a group or a section instead of continuing the comment.
bool OpensGroup(std::string_view line, const exchange::SectionHeaderTable& sections, GroupKeywords groupKeywords) {
  exchange::ImportRecord record;
  exchange::SplitRecord(line, record);
  // Count is tested first, so Field(1) is read only when the line holds a field.
  return record.Count > 0 && record.MisplacedQuotes.empty() &&
         (IsGroupKeyword(record.Field(1), groupKeywords) ||
          GetSectionIndex(sections, record.Field(1)) != sections.NotFound());
}

// A worksheet row that is a record rather than a comment line: a value beyond column A, or a
// group keyword in it.
bool IsRecordRow(const workbook::Sheet& sheet, int row, const std::string& columnA, GroupKeywords groupKeywords) {
  // Text made of blanks alone does not turn a row into a record, but any non-empty cell of another
  // kind, such as a number, does.
  for (int column = 2; column <= sheet.Columns(); ++column) {
    const workbook::Cell cell = sheet.At(row, column);
    if (cell.kind != workbook::CellKind::Text ? !cell.IsEmpty() : !modUtilities::BlanksTrimmed(cell.text).empty())
      return true;
  }
  return IsGroupKeyword(modUtilities::BlanksTrimmed(columnA), groupKeywords);
}

// Ends a block before the record row it has come to, which the caller reads next.
std::string LeaveRecordRow(exchange::ImportRun& run, long& row, std::string& comment) {
  // The loop has already raised both counters for this row. After a stop at row 12, row goes out
  // as 11, so the next step forward meets row 12 under the same record number.
  --run.RecordNumber;
  --row;
  return std::move(comment);
}

}  // namespace

bool ClosesCommentBlock(std::string_view line) {
  exchange::ImportRecord record;
  exchange::SplitRecord(line, record);
  return record.MisplacedQuotes.empty() && record.IsKeyword("End Comment:");
}

bool EndsCommentBlock(std::string_view line, const exchange::SectionHeaderTable& sections,
                      GroupKeywords groupKeywords) {
  return ClosesCommentBlock(line) || OpensGroup(line, sections, groupKeywords);
}

std::string ReadCommentLinesFromFile(exchange::ImportRun& run, long& lineCount, GroupKeywords groupKeywords) {
  lineCount = 0;
  std::string comment;
  std::string line;
  while (run.ReadLine(line) && !ClosesCommentBlock(line)) {
    if (OpensGroup(line, run.Sections, groupKeywords)) {
      // The line is moved away here, so the loop must end at once and not use it again.
      run.PutBackLine(std::move(line));
      break;
    }
    AddLine(comment, line, lineCount);
  }
  return comment;
}

std::string ReadCommentLinesFromSheet(exchange::ImportRun& run, const workbook::Sheet& sheet, long& row,
                                      long& lineCount, GroupKeywords groupKeywords) {
  lineCount = 0;
  std::string comment;
  for (++row; row <= sheet.Rows(); ++row) {
    ++run.RecordNumber;
    std::string line;
    try {
      line = workbook::CellTextAt(sheet, static_cast<int>(row), 1);
    } catch (const std::exception& error) {
      // Column A could not be read, so it is passed as empty text and the cells beyond it decide
      // whether this is a record.
      if (IsRecordRow(sheet, static_cast<int>(row), {}, groupKeywords)) return LeaveRecordRow(run, row, comment);
      run.Log.WriteRecordEntry("Record " + std::to_string(run.RecordNumber) +
                                   " has error: " + core::ErrorOf(error).description,
                               sheet.At(static_cast<int>(row), 1).text);
      ++run.BadRecordCount;
      continue;
    }
    // Tested before IsRecordRow, so a closing cell ends the block even when other cells of its row
    // hold values.
    if (ClosesCommentBlock(line)) return comment;
    if (IsRecordRow(sheet, static_cast<int>(row), line, groupKeywords)) return LeaveRecordRow(run, row, comment);
    AddLine(comment, line, lineCount);
  }
  return comment;
}

}  // namespace ListUtils
