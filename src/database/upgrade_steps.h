#pragma once
// The steps of the version upgrade, run in order inside its transaction.

#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace modDatabase {

// Runs the steps on the model's database in their order; the first that fails ends the sequence
// with False (it has shown its own message). Needs the model's TemplateDatabase open.
bool RunUpgradeSteps(ui::Prompt& prompt, database::OpenModel& model);

}  // namespace modDatabase
