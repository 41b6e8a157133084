#pragma once
// The values that opening a database leaves in the open model and the settings, one per line.

#include <ostream>

#include "core/settings.h"
#include "database/open_model.h"

namespace dbinfo {

void PrintGlobals(std::ostream& out, const database::OpenModel& openModel, const core::Settings& settings);

}  // namespace dbinfo
