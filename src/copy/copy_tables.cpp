#include "copy/copy_tables.h"

#include "core/program_state.h"

namespace copyitems {

CopyTables OpenDatabaseCopyTables() {
  const core::ProgramState& state = core::State();
  return {.periodColumns = state.Periods.PeriodColumnNames, .ieColumn = state.Flags.IEColumn};
}

}  // namespace copyitems
