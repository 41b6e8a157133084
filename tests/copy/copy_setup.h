#pragma once
// A copy test's model set up as the open sets it up for a copy: the data years 2005 and 2010, the
// inter/extrapolation and global-parameter columns, and the long-lived recordsets; a failure to
// open them is said through the prompt the test hands.

#include "database/open_model.h"
#include "database/open_recordsets.h"
#include "platform/prompt/prompt.h"

namespace copytest {

inline void SetUpForCopy(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily) {
  model.Flags.IEColumn = true;
  model.Flags.IsGlobalParam = true;
  model.Periods.PeriodColumnNames = {"T2005", "T2010"};
  basGlob::OpenRecordsets(prompt, model, timesFamily);
}

}  // namespace copytest
