#include "exchange/comment_blocks.h"

#include <exception>

#include "core/error_text.h"
#include "core/import_fields.h"
#include "core/text_helpers.h"
#include "platform/workbook/sheet.h"

namespace ListUtils {

namespace {

void AddLine(std::string& comment, const std::string& line, long& lineCount) {
  ++lineCount;
  comment += comment.empty() ? line : "\r\n" + line;
}

}  // namespace

bool ClosesCommentBlock(const std::string& line) {
  const auto stripped = WithoutEnclosingQuotes(line);
  return stripped && modUtilities::TrimBlanks(*stripped) == "End Comment:";
}

std::string ReadCommentLinesFromFile(exchange::ImportRun& run, long& lineCount) {
  lineCount = 0;
  std::string comment;
  std::string line;
  while (run.ReadLine(line) && !ClosesCommentBlock(line)) AddLine(comment, line, lineCount);
  return comment;
}

std::string ReadCommentLinesFromSheet(exchange::ImportRun& run, const workbook::Sheet& sheet, long& row,
                                      long& lineCount) {
  lineCount = 0;
  std::string comment;
  for (++row; row <= sheet.Rows(); ++row) {
    ++run.RecordNumber;
    std::string line;
    try {
      line = workbook::CellTextAt(sheet, static_cast<int>(row), 1);
    } catch (const std::exception& error) {
      run.Log.WriteRecordEntry("Record " + std::to_string(run.RecordNumber) +
                                   " has error: " + core::ErrorOf(error).description,
                               sheet.At(static_cast<int>(row), 1).text);
      ++run.BadRecordCount;
      continue;
    }
    if (ClosesCommentBlock(line)) break;
    AddLine(comment, line, lineCount);
  }
  return comment;
}

}  // namespace ListUtils
