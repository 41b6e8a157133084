/*
 * Compares the version stored in tblUniversal with a target and warns the user when it is lower.
 */
#include "database/interim_version_gate.h"

#include <string>

#include "core/error_text.h"
#include "core/sql_lookups.h"
#include "database/schema_version.h"

namespace database {

bool RefuseOlderSchemaVersions(std::string_view target) {
  const std::string version = basGlob::LookupValue("tblUniversal", "Key", dao::Value("DbValue"), "Value").TextOr("");
  // Both texts pass through VersionNumber, so its results are compared and not the characters.
  if (VersionNumber(version) >= VersionNumber(target)) return true;
  core::ShowWarning("This version of ZORVEL requires version " + std::string(target) + " databases (or higher).\n" +
                    "However, this database is version " + version);
  return false;
}

}  // namespace database
