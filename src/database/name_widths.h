#pragma once
// The widths of names and descriptions read when a database is opened, with the widening of
// description columns that older databases made too narrow.

#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace database {

// ItemNameWidth and ScenarioNameWidth from tblITEMS.Item and tblScenarios.ScenarioName; the
// scenario names of tblTradeProcessAttributes made as wide; the width of a name column in list
// views; each description column below its floor widened to it, and DescriptionWidths read.
// Failures reach the caller.
void LoadNameAndDescriptionWidths(ui::Prompt& prompt, OpenModel& model);

}  // namespace database
