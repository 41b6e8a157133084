#pragma once
// Test seam of the period additions and deletions: lets a test make the rebuild of a chosen table
// fail, to show that the tables rebuilt before it are rolled back.

#include <functional>
#include <string>

namespace database::testing {

// Called with each table's name right before it is rebuilt; a hook may throw. An empty hook
// removes it.
void SetPeriodRebuildHook(std::function<void(const std::string& table)> hook);

}  // namespace database::testing
