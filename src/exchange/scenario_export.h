#pragma once
// The scenario export run: one scenario of the open model database, for chosen regions and a
// chosen range of model years, written as a scenario file in the old or the new layout. The file
// is written under a temporary name beside the target and put in its place only when complete, so
// a cancel or an error leaves any earlier file under the target name as it was.

#include <ctime>
#include <string>
#include <vector>

#include "core/progress.h"

namespace exchange {

struct ExportScenarioSettings {
  int Mode = 0;  // 0 text file; the workbook modes are not written by this run
  int Format = 3;  // 2 old layout, 3 new layout
  std::string ScenarioName;
  std::string FilePath;  // the target, extension included
  std::vector<std::string> Regions;  // in export order
  int StartPeriod = 1;  // 1-based indexes into the database's period columns, inclusive
  int FinalPeriod = 1;
  bool LibraryOperatorInfo = false;
  core::Progress* Progress = nullptr;  // optional: progress texts and cancel
  // Given by the caller so that the written file is reproducible.
  std::time_t Clock = 0;
  std::string DatabaseFileName;
  std::string ProgramVersion;
};

class clsExportScenario {
 public:
  // Writes the file and shows the success message. False when cancelled (no message, nothing
  // under the target name changed); an error removes the temporary file and is thrown on.
  bool ExportScenario(const ExportScenarioSettings& settings);
};

}  // namespace exchange
