#pragma once
// The questions that end a workbook's run when it was not simply committed.

#include <string>

namespace DataImport {

// After a fatal error: Yes aborts the imports of the further workbooks.
std::string FatalErrorQuestion(const std::string& workbookPath, const std::string& logPath);
// What went wrong, and whether the user wants to see the log first; a count of 0 gives no line.
std::string ProblemsQuestion(const std::string& workbookPath, int skippedSheets, long errors, long goodRecords,
                             bool setMembershipsChanged);
// Yes imports, No does not, Cancel does not and aborts the further imports.
std::string ImportQuestion(const std::string& workbookPath);

}  // namespace DataImport
