#pragma once
// The program-wide record, reached through State(): the settings, the open model and the selection,
// each a record of its own, and the data page's mode.

#include "core/open_model_record.h"
#include "core/selection_record.h"
#include "core/settings.h"

namespace core {

struct ProgramState : Settings, OpenModelRecord, SelectionRecord {
  int DataMode = 0;  // the data page's: 0 none shown, 1 Edit Data, 2 Browse Data, 3 Results
};

// The one program-wide record.
ProgramState& State();

// The open model database; raises error 91 when none is open.
dao::Database& ModelDatabase();

// The long-lived tblParamData recordset; raises error 91 when it is not open.
dao::Recordset& ParamDataRecordset();

// True when the family switch has set the TIMES family.
bool IsTimesFamily();

}  // namespace core
