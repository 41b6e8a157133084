#pragma once
// The year-fraction (G_YRFR) and parent (TS_PARENT) rows that a time slice gets once the
// time-slice dialog has created or changed it: in its region, or, where every region holds the same
// time slices, in every internal region (_LIBRARY too, never _GLOBAL) and then in "-". Each call
// opens tblTIDDATA once. A new time slice's year fraction is emptied (1 for ANNUAL); an edited one
// keeps its value. An empty or "-none-" parent gives no TS_PARENT row. False after a writer's
// warning, so that the caller can roll back. The variants for every region write to the model's
// database and read its internal regions.

#include <string>

#include "database/open_model.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace timeslices {

bool CreateGYRFRandTSPARENT(ui::Prompt& prompt, dao::Database& db, const std::string& region, const std::string& slice,
                            const std::string& scenario, const std::string& parent);
bool CreateGYRFRandTSPARENTInAllRegions(ui::Prompt& prompt, const database::OpenModel& model, const std::string& slice,
                                        const std::string& scenario, const std::string& parent);
bool EditOrCreateGYRFRandTSPARENT(ui::Prompt& prompt, dao::Database& db, const std::string& region,
                                  const std::string& slice, const std::string& scenario, const std::string& iniParent,
                                  const std::string& curParent);
bool EditOrCreateGYRFRandTSPARENTInAllRegions(ui::Prompt& prompt, const database::OpenModel& model,
                                              const std::string& slice, const std::string& scenario,
                                              const std::string& iniParent, const std::string& curParent);

}  // namespace timeslices
