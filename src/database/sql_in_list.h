#pragma once
// Lists of names bound into "IN (...)" as parameters, never spliced into the SQL text.

#include <string>
#include <vector>

#include "platform/dao/database.h"

namespace database {

// "?, ?, ?" with one mark per name (the empty text for none, which SQLite reads as an empty list
// that matches nothing); the names are appended to `params` in the same order.
std::string BindInList(const std::vector<std::string>& names, dao::Params& params);

}  // namespace database
