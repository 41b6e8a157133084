#pragma once
// The last step of the data dictionary import: the units file and the scenario file that run 2
// made, imported into the open model database in one transaction.

#include <string>

#include "core/progress.h"

namespace newdb {

struct DDScenarioImport {
  std::string impFile;    // the scenario file (older layout); its units file beside it, extension .UNT
  std::string scenario;   // the target
  std::string logFolder;  // for ImportUnits.log and ImportScenario.log
  std::string moneyUnit;  // made the database's money unit; "" leaves it as it is
  core::Progress* progress = nullptr;
};

// Imports the units in the add-only form (rows the database has stay as they are), sets the money
// unit, and imports the scenario file with the regions its first line names. Items are checked
// without their set memberships: a trade link names its process in the exporting region, while the
// DD gives the process its memberships in the region it belongs to. Commits when the
// scenario import committed, else rolls everything back; true when committed. An unexpected error
// rolls back and reaches the caller.
bool ImportDDScenarioFile(const DDScenarioImport& import);

}  // namespace newdb
