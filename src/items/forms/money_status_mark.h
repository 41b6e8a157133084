#pragma once
// The status mark of the Money and Macro Money rule in the units windows, and their check button.

#include <string>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

class QLabel;

namespace items {

// A green tick for empty advice (the rule holds), else a red cross.
void ShowMoneyUnitsStatus(QLabel* mark, const std::string& advice);
// The check button: checks the rule (registering each single money unit), sets the mark and tells
// the outcome.
void CheckMoneyUnits(ui::Prompt& prompt, dao::Database& db, QLabel* mark);

}  // namespace items
