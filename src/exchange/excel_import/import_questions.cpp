/*
 * Builds the wording of the questions an Excel import puts to the user. The functions only return
 * text; showing it and acting on the answer is left to the caller.
 */
#include "exchange/excel_import/import_questions.h"

namespace DataImport {

// This workbook is cancelled whatever the answer; Yes or No settles only whether later imports are
// aborted.
std::string FatalErrorQuestion(const std::string& workbookPath, const std::string& logPath) {
  return "Fatal error while processing Excel File " + workbookPath + " . See file " + logPath +
         " for details.\nImport of this Excel File will be cancelled and no records will be imported.\n"
         "Do you wish to abort further Imports?";
}

// Each finding appears only when it applies: 0 skipped sheets, 3 errors and 40 good records give
// the single line about 3 errors and 40 records. Without errors, goodRecords is not mentioned.
std::string ProblemsQuestion(const std::string& workbookPath, int skippedSheets, long errors, long goodRecords,
                             bool setMembershipsChanged) {
  std::string question = "Processing of Excel File " + workbookPath + " shows that: \n\n";
  if (skippedSheets > 0)
    question += "  " + std::to_string(skippedSheets) + " ZORVEL sheet(s) were skipped for region-related reasons.\n";
  if (errors > 0)
    question += "  There are " + std::to_string(errors) + " errors and " + std::to_string(goodRecords) +
                " data record(s) can be imported.\n";
  if (setMembershipsChanged)
    question += "\nSome of these errors are related to TS/TID data parameters becoming inappropriate as a result of "
                "Set Membership changes. If you decide to proceed with the Import, all inappropriate TS/TID data "
                "parameters will deleted from the database.\n";
  return question + "\nDo you wish to see the logfile before deciding whether or not to proceed with the Import?";
}

// The text explains three answers, so it needs a prompt with Yes, No and Cancel buttons: No gives
// up this workbook alone, Cancel the later ones too.
std::string ImportQuestion(const std::string& workbookPath) {
  return "Do you wish to Import Excel File " + workbookPath +
         " ?\n\nClick 'Yes' to do the Import.\nClick 'No' to cancel the Import.\nClick 'Cancel' to cancel the "
         "Import, and to abort further Imports.";
}

}  // namespace DataImport
