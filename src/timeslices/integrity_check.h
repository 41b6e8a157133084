#pragma once
// The integrity check of a TIMES database's time slices: one level per name, every region holding
// every time slice (Annual always, the other levels with SameTimeSlicesInEveryRegion), a TS_PARENT
// row for every time slice but ANNUAL, and parents on the nearest level above that the region
// holds. Each check writes its heading and findings into the log, line by line; findings are not
// failures of the run. Database failures reach the caller. Only the internal regions are examined,
// but by the name check, which looks at every real region.

#include <cstdint>
#include <string>
#include <vector>

#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace modNewTimeSliceTIMES {

using IntegrityLog = std::vector<std::string>;

// The checks read the model's database and its internal regions. The level is 2, 4, 8 or 16.
bool CheckEveryRegionContainsEveryTimeSlice(ui::Prompt& prompt, const database::OpenModel& model, std::int32_t level,
                                            IntegrityLog& log);
bool CheckEveryTimeSliceHasTSPARENT(const database::OpenModel& model, IntegrityLog& log);
bool CheckTSPARENTLevels(ui::Prompt& prompt, const database::OpenModel& model, IntegrityLog& log);

// Every check in order, the per-level ones as the model's SameTimeSlicesInEveryRegion asks: true
// when all passed.
bool RunTimeSliceIntegrityChecks(ui::Prompt& prompt, const database::OpenModel& model, IntegrityLog& log);

}  // namespace modNewTimeSliceTIMES
