#pragma once
// The program-wide record, reached through State(): the settings and the selection, each a record
// of its own, and the data page's mode. The open model is an object of its own
// (database/current_model.h).

#include "core/selection_record.h"
#include "core/settings.h"

namespace core {

struct ProgramState : Settings, SelectionRecord {
  int DataMode = 0;  // the data page's: 0 none shown, 1 Edit Data, 2 Browse Data, 3 Results
};

// The one program-wide record.
ProgramState& State();

// True when the family switch has set the TIMES family.
bool IsTimesFamily();

}  // namespace core
