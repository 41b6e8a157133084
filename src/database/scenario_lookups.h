#pragma once
// The modification stamp of a scenario and the list of scenario names.

#include <string_view>
#include "database/current_model.h"

namespace basGlob {

// Sets the scenario's ModifyDate to now. False, without a message, when the statement fails or
// no database is open; a name without a row changes nothing and gives True.
bool StampScenarioModified(std::string_view scenario);

}  // namespace basGlob

namespace ListUtils {

// Replaces database::Model().ScenarioNameList by the names of every scenario but _DELETED, in name order.
void LoadScenarioNames();

}  // namespace ListUtils
