#pragma once
// The last step of the data dictionary import: the units file and the scenario file that run 2
// made, imported into the open model database in one transaction.

#include <string>

#include "core/progress.h"
#include "core/settings.h"
#include "database/open_model.h"
#include "exchange/scenario_import.h"
#include "newdb/dd_calendar.h"
#include "platform/prompt/prompt.h"

namespace newdb {

struct DDScenarioImport {
  std::string impFile;    // the scenario file (older layout); its units file beside it, extension .UNT
  std::string scenario;   // the target
  std::string logFolder;  // for ImportUnits.log and ImportScenario.log
  std::string moneyUnit;  // made the database's money unit; "" leaves it as it is
  core::Progress* progress = nullptr;
  dd::ModelCalendar calendar;  // what the model's files say of its time slices and milestone years
  ListUtils::ImportScenarioOutcome* outcome = nullptr;  // given the scenario import's counts when set
  core::FamilyConstants family;  // the model family's, from the settings
  std::string textEditor;        // the user's text editor, which shows the logs when asked
  launcher::Launcher* launcher = nullptr;  // starts it; none: asking to see a log raises naming it
};

// Imports the units in the add-only form (rows the database has stay as they are), sets the money
// unit, and imports the scenario file with the regions its first line names. Items are checked
// without their set memberships: a trade link names its process in the exporting region, while the
// DD gives the process its memberships in the region it belongs to. Then the global region is
// brought up to date with the time slices imported, new ones placed in their level's order as the
// model lists them; into BASE, the model's milestone years with their B and E become the database's
// default milestone years, unless its results years are others. Commits when all of it succeeded,
// else rolls everything back; true when committed. An unexpected error rolls back and reaches the
// caller. The file is imported into the model; what the import tells goes to `prompt`.
bool ImportDDScenarioFile(ui::Prompt& prompt, database::OpenModel& model, const DDScenarioImport& import);

}  // namespace newdb
