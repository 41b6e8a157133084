#pragma once
// What the import dialog hands to the run of one workbook, and what the run hands back.

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "core/progress.h"
#include "core/settings.h"
#include "exchange/excel_import_choices.h"

namespace launcher {
class Launcher;
}

namespace DataImport {

// The clock of a run: the local date and time of the log header, and seconds on a clock that
// never goes back, for the time taken.
struct ImportClock {
  std::function<std::tm()> LocalNow;
  std::function<double()> Seconds;

  static ImportClock System();
};

struct ExcelImportOptions {
  int Format = 0;  // the dialog's ExportImportFormat; the classification replaces it
  std::string LogPath;
  std::string TargetScenario;
  std::vector<std::string> SelectedRegions;
  bool IEOptCodeSpecified = false;
  bool StrongChecking = false;
  int MergeDeleteOption = kMergeOverwrite;
  // With option 2 the run deletes the target's data itself: the dialog sets it for a list of one
  // workbook and deletes once, before the first, for a longer list.
  bool DeleteAllTargetScenarioDataForSingleWorkbook = false;
  bool UseLifeToSetResid = false;
  bool SetIBONDUPwhereRESID = false;
  bool IgnoreTechnologyWhereFPRESID0 = false;
  bool CreateCompulsoryParams = false;
  // Old-layout item and data sheets take the first selected region and are never skipped.
  bool OldFormatImportFile = false;
  int ErrorOption = kImportErrorFreeRecords;
  bool LibraryOperatorInfo = false;
  OptionCaptions Captions;
  ImportClock Clock = ImportClock::System();
  core::Progress* Progress = nullptr;  // captions, and whether the user asked to cancel
  core::FamilyConstants Family;        // the model family's, from the settings
  std::string TextEditor;              // the user's text editor, which shows the log when asked
  launcher::Launcher* Launcher = nullptr;  // starts it; where none is provided, asking to see the log raises
};

struct ExcelImportResult {
  bool Committed = false;
  std::string Outcome;  // "committed", "rolled back", "fatal" or "cancelled"
  std::string Reason;   // why it was not committed; empty when it was
  int Format = 0;       // the classified layout (2, 3 or 4), or the one given when refused
  long ImportCount = 0;
  long ErrorCount = 0;
  int SkippedSheets = 0;         // sheets skipped for region-related reasons
  bool AbortFurtherImports = false;
  std::string LogPath;
};

}  // namespace DataImport
