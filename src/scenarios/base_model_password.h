#pragma once
// The Base Model Edit password guards every change of the scenario BASE: the choice of BASE as
// the editable scenario and the imports into BASE.

#include "platform/dao/database.h"
#include "scenarios/scenario_dialogs.h"
#include "scenarios/selection/selection.h"

namespace ListUtils {

// True when BASE may be changed: BASE of the database has no Base Model Edit password (none
// stored, Null or empty), or the logon of `dialogs` accepted it. A password that cannot be read
// raises to the caller, which shows the failure and leaves BASE as it is.
bool CheckBaseModelEditPassword(scenarios::ScenarioDialogs& dialogs, dao::Database& db);
// True when BASE is the selection's editable scenario, or else CheckBaseModelEditPassword.
bool MayChangeBase(scenarios::ScenarioDialogs& dialogs, dao::Database& db, const scenarios::Selection& selection);

}  // namespace ListUtils
