#pragma once
// Rows that name an item which does not exist: every index value of the data and results tables
// (tblTDATA, tblTIDDATA, tblTRESULTS, tblTIDRESULTS) at a position that the row's parameter
// definition gives an item (its Component<n> is not "X"), other than "-", that is not present in
// the position's region (Region or Region2, as Component<n>RegionNum says): that region holds no
// such item, and it is no item of a region-free component in the template region "-"
// (database::ItemPresentInRegionSql). An item of "-" or _GLOBAL counts for no other region, so a
// time slice deleted in one region is found. After a rename, move or copy the list must be empty.

#include <string>
#include <vector>

#include "platform/dao/database.h"

namespace testsupport {

// One line per missing item: "<table> <scenario or case> <parameter> <region> Item<n> <value>",
// sorted.
std::vector<std::string> RowsNamingMissingItems(dao::Database& db);

}  // namespace testsupport
