#pragma once
// The set-group upgrade of tblGroups, which brings the field NewGroup.

namespace modNewGroupInTblGroups {

// True when tblGroups has the field NewGroup. The upgrade of a tblGroups without it belongs to the
// component tabs, which are not built yet: until then such a database gives False, and the set
// queries leave NewGroup out.
bool UpdateTblGroupsIfNeeded();

}  // namespace modNewGroupInTblGroups
