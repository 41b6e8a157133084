/*
 * Tells whether the model's tblGroups already carries the field NewGroup.
 */
#include "selector/set_group_upgrade.h"

#include "core/program_state.h"

namespace modNewGroupInTblGroups {

bool UpdateTblGroupsIfNeeded() { return core::ModelDatabase().FieldExists("tblGroups", "NewGroup"); }

}  // namespace modNewGroupInTblGroups
