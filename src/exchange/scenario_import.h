#pragma once
// The import of one scenario file into a target scenario of the open model database: one
// transaction from the first record to the end, committed or rolled back by the counts of the
// section readers and the user's replies; the log is complete under its name before any end
// message. A cancel asked through the progress display, checked at each caption and every 100
// records, rolls back. An unexpected error rolls back, is logged and reaches the caller.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/progress.h"
#include "core/settings.h"
#include "exchange/import_run.h"

namespace ListUtils {

struct ImportScenarioArguments {
  int Format = exchange::kNewLayout;  // of the file: old or new layout
  std::string FilePath;
  std::string LogPath;  // created anew
  std::string Scenario;  // the target; its tblScenarios row exists
  bool SingleRegion = false;  // every region section goes into the first selected region
  std::optional<std::vector<std::string>> Regions;  // the selected regions; none: nothing is imported
  bool StrongChecking = false;
  core::FamilyConstants Family;  // the model family's, from the settings
  std::string TextEditor;        // the user's text editor, which shows the log when asked
  launcher::Launcher* Launcher = nullptr;  // starts it
  core::Progress* Progress = nullptr;
  bool NoDescriptionQuestion = false;
  bool RegionsFromFirstLine = false;  // the selected regions are those the file's first line names
  // The main window's refresh of its scenario lists after a commit, with the target selected.
  std::function<void(const std::string& scenario)> RefreshScenarioLists;
};

struct ImportScenarioOutcome {
  bool Committed = false;
  // Why not: "no scenario" (the target does not exist: nothing is read), "fatal", "cancelled",
  // "declined" (No to proceed) or "no regions".
  std::string Reason;
  long Good = 0;
  long Bad = 0;
  long Records = 0;
  std::string LogPath;
  std::vector<std::string> Regions;  // the selected regions the run used
};

ImportScenarioOutcome ImportScenario(ui::Prompt& prompt, database::OpenModel& model,
                                     const ImportScenarioArguments& arguments);

// The regions that a scenario file's first record names: old layout one per field from field 2,
// new layout field 2 split at commas, each trimmed.
std::vector<std::string> RegionsOfFirstLine(const exchange::ImportRecord& record, int format);

}  // namespace ListUtils
