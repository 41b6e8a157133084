#pragma once
// The modification stamp of a scenario and the list of scenario names.

#include <string_view>

#include "database/open_model.h"
#include "platform/dao/database.h"

namespace basGlob {

// Sets the scenario's ModifyDate in `db` to now. False, without a message, when the statement fails
// or the database is closed; a name without a row changes nothing and gives True.
bool StampScenarioModified(dao::Database& db, std::string_view scenario);

}  // namespace basGlob

namespace ListUtils {

// Replaces the model's ScenarioNameList by the names of every scenario but _DELETED, in name order.
void LoadScenarioNames(database::OpenModel& model);

}  // namespace ListUtils
