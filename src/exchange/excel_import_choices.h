#pragma once
// The choices of an Excel import: the numbers of the merge/delete and error options, and the
// captions of the import dialog's option controls, which the dialog shows, names in its messages
// and hands to the run of each workbook, whose log header names them.

#include <string>

namespace DataImport {

// Merge/delete options.
inline constexpr int kMergeOverwrite = 0;
inline constexpr int kDeleteDataForItemsOnSheets = 1;
inline constexpr int kDeleteAllScenarioDataBeforeImport = 2;

// Error options: what happens to a workbook with record errors or skipped sheets.
inline constexpr int kImportErrorFreeRecords = 0;
inline constexpr int kImportErrorFreeFiles = 1;
inline constexpr int kPromptUserToDecide = 2;

struct OptionCaptions {
  std::string IEOptCodeSpecified = "Excel Files contain I/E Opt Column ";
  std::string StrongChecking = "Strong Checking of TS and TID Data Parameters";
  std::string MergeOverwrite = "Merge/Overwrite information in the Target Scenario with that on Sheets being Imported";
  std::string DeleteDataForItemsOnSheets =
      "Before Import, Delete Parameter information in the Target Scenario for Items on Data Sheets";
  std::string DeleteAllScenarioDataBeforeImport =
      "Before Import, Delete All Information in the Target Scenario for Region(s) being Imported";
  std::string UseLifeToSetResid = "Use LIFE to set RESID where just first period RESID";
  std::string SetIBONDUPwhereRESID = "Set IBOND(UP) = 0 where RESID specified";
  std::string IgnoreTechnologyWhereFPRESID0 = "Ignore Technology where first period RESID = 0";
  std::string CreateCompulsoryParams = "Create Compulsory Commodity, Technology Parameters";
};

}  // namespace DataImport
