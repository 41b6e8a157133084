#pragma once
// The standard model's defaults for the run and case dialogs.

#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace modRunModelUtils {

// Reads the tblSingleVariants row of the variant "TIMES" into the default model name, description
// and optimizer of the model. A missing row or table is reported; nothing is raised to the caller.
void GetTIMESModelDefaults(ui::Prompt& prompt, database::OpenModel& model);

}  // namespace modRunModelUtils
