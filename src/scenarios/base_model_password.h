#pragma once
// The Base Model Edit password guards every change of the scenario BASE: the choice of BASE as
// the editable scenario and the imports into BASE.

#include <functional>

#include "platform/dao/database.h"
#include "scenarios/selection/selection.h"

namespace scenarios {

// Asks for the Base Model Edit password (the logon dialog of that kind); true when the right one
// was entered. The main window installs it; tests install a scripted answer.
using BaseModelEditLogon = std::function<bool()>;
// An empty logon (the start) refuses every change of a protected BASE.
void SetBaseModelEditLogon(BaseModelEditLogon logon);

}  // namespace scenarios

namespace ListUtils {

// True when BASE may be changed: BASE of the database has no Base Model Edit password (none
// stored, Null or empty), or the installed logon accepted it. A password that cannot be read
// raises to the caller, which shows the failure and leaves BASE as it is.
bool CheckBaseModelEditPassword(dao::Database& db);
// True when BASE is the selection's editable scenario, or else CheckBaseModelEditPassword.
bool MayChangeBase(dao::Database& db, const scenarios::Selection& selection);

}  // namespace ListUtils
