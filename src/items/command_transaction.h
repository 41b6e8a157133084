#pragma once
// One transaction around the database work of an item command.

#include <functional>
#include <string>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace items {

// Runs the work in one transaction on the database: kept when the work returns true, rolled
// back when it returns false or raises. A raised failure is shown as the warning "Unexpected error
// in <step>: ...", naming the step the work had reached (`step` starts as given, the work moves it
// on); a ReportedFailure has been shown already and is not shown again.
bool InOneTransaction(ui::Prompt& prompt, dao::Database& db, std::string step,
                      const std::function<bool(std::string& step)>& work);

}  // namespace items
