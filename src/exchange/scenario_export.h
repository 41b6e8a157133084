#pragma once
// The scenario export run: one scenario of the open model database, for chosen regions and a
// chosen range of model years, written as a scenario file in the old or the new layout. The file
// is written under a temporary name beside the target and put in its place only when complete, so
// a cancel or an error leaves any earlier file under the target name as it was.

#include <ctime>
#include <string>
#include <vector>

#include "core/progress.h"
#include "database/open_model.h"
#include "platform/dao/value.h"

namespace ui {
class Prompt;
}

namespace exchange {

// Where a workbook export puts its sheets: the program's workbook writer, or a recording one.
class ExportWorkbook {
 public:
  virtual ~ExportWorkbook() = default;
  virtual void StartSheet(const std::string& name) = 0;
  // Cells keep their type; an Empty value leaves its cell empty.
  virtual void AppendRow(const std::vector<dao::Value>& cells) = 0;
  // False, with the reason, when the file could not be saved.
  virtual bool Save(const std::string& path, std::string& error) = 0;
  // Opens the saved file with the desktop's default program.
  virtual void Show() = 0;
};

struct ExportScenarioSettings {
  // 0 text file; 1 workbook; 2 and 3 workbook shown once saved.
  int Mode = 0;
  ExportWorkbook* Workbook = nullptr;  // modes 1 to 3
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
  // Writes the file and shows the success message, after a warning that names the comments whose
  // lines reading "End Comment:" were written in parentheses, so that the import reads every
  // comment whole. False when cancelled (no message, nothing under the target name changed) or
  // when a workbook could not be saved (a warning, no success message); an error removes a
  // temporary text file and is thrown on.
  bool ExportScenario(ui::Prompt& prompt, const database::OpenModel& model, const ExportScenarioSettings& settings);
};

}  // namespace exchange
