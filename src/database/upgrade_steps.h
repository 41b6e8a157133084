#pragma once
#include "database/current_model.h"
// The steps of the version upgrade, run in order inside its transaction.

namespace modDatabase {

// Runs the steps in their order; the first that fails ends the sequence with False (it has shown
// its own message). Needs database::Model().TemplateDatabase open.
bool RunUpgradeSteps();

}  // namespace modDatabase
