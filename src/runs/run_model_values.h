#pragma once
// A value a run takes from the model: the base year to which costs are discounted. Whether a model
// description asks for a stochastic run is told by cases/run_names.h.

#include <string>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modRunModelUtils {

// The value of the parameter G_DYEAR in the BASE scenario, as text; of several regions' rows the
// first by region name. Without a row, with a Null value or on an error the user is told and
// "2000" is assumed.
std::string GetG_DYEARValue(ui::Prompt& prompt, dao::Database& db);

}  // namespace modRunModelUtils
