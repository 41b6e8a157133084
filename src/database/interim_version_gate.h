#pragma once
// The version check of the open until the template upgrade of older databases is built.

#include <string_view>

namespace database {

// True for a database whose DbValue is at least `target`. An older database (or one without a
// version) is refused with a message naming both versions: without the upgrade this program
// cannot work on it.
bool RefuseOlderSchemaVersions(std::string_view target);

}  // namespace database
