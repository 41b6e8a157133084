#pragma once
// The case commands of the main window's Edit menu and home page, registered by the names of their
// entries and buttons: New, Copy, Delete, Delete All and Edit case, and the moves between the case
// list and the selected cases.

#include "platform/dao/database.h"
#include "scenarios/selection/selection.h"
#include "services/command_table.h"
#include "services/services.h"

namespace cases {

void RegisterCommands(services::CommandTable& table, const services::CommandContext& window);

// New, Copy and Edit open the services' case dialog and, once it has stored a case, bring the case
// lists of the services' home page (read from `db`) and the case selection up to date. Copy and
// Edit act on the first highlighted case; without one they warn "There is no Case selected!". The
// dialog may refuse a case while it is prepared, and then nothing changes.
void NewCaseCommand(const services::Services& services, dao::Database& db, scenarios::Selection& selection);
void CopyCaseCommand(const services::Services& services, dao::Database& db, scenarios::Selection& selection);
void EditCaseCommand(const services::Services& services, dao::Database& db, scenarios::Selection& selection);

}  // namespace cases
