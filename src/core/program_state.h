#pragma once
// The program-wide record, reached through State(): the settings and the data page's mode. The
// open model (database/current_model.h) and the user's selection
// (scenarios/selection/current_selection.h) are objects of their own.

#include "core/settings.h"

namespace core {

struct ProgramState : Settings {
  int DataMode = 0;  // the data page's: 0 none shown, 1 Edit Data, 2 Browse Data, 3 Results
};

// The one program-wide record.
ProgramState& State();

// True when the family switch has set the TIMES family.
bool IsTimesFamily();

}  // namespace core
