#pragma once
// The program-wide record, reached through State(): the settings. The open model
// (database/current_model.h), the user's selection (kept by the main window) and
// the data page's mode (selector::DataPage) live elsewhere.

#include "core/settings.h"

namespace core {

struct ProgramState : Settings {};

// The one program-wide record.
ProgramState& State();

// True when the family switch has set the TIMES family in the program-wide record.
bool IsTimesFamily();

}  // namespace core
