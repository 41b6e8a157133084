#pragma once
// Rows that name an item or region which does not exist, in every table that names one:
// - the data and results tables (tblTDATA, tblTIDDATA, tblTRESULTS, tblTIDRESULTS): every index
//   value at a position that the row's parameter definition gives an item (its Component<n> is
//   not "X"), other than "-", that is not present in the position's region (Region or Region2, as
//   Component<n>RegionNum says): that region holds no such item, it is no item of a region-free
//   component in the template region "-" and no stochastic item of _GLOBAL
//   (database::ItemPresentInRegionSql). Any other item of "-" or _GLOBAL counts for no other
//   region, so a time slice deleted in one region is found;
// - tblItemsComments: a comment on an item-region that its scenario does not declare;
// - tblCasesItems: an item-region of a case that tblITEMS no longer holds (an item stays there
//   while a case lists it);
// - tblTradeProcessAttributes: a trade process that its scenario declares in no region, a market
//   region that is no region and a master commodity that no region holds ("-" or empty: none);
// - the library map tables (tblMapLibraryTechnologyToDatabase, tblMapLibraryItemsToDatabase and
//   their parameter tables): the technology or item mapped to that the row's scenario does not
//   declare in its region, and an item of a parameter row (Item1 .. Item4, at a position its
//   definition gives an item) that the region does not hold.
// - tblItemsFiltersCells: a name that a name criterion of an items filter lists (=, <>, In, Not In)
//   and that no region holds as a process (process name column) or a commodity (the commodity name
//   columns).
// After a rename, move, copy, transfer or deletion the list must be empty.

#include <string>
#include <vector>

#include "platform/dao/database.h"

namespace testsupport {

// One line per missing item, sorted:
//   data and results rows: "<table> <scenario or case> <parameter> <region> Item<n> <value>"
//   other tables: "<table> <scenario or case> <region or trade process> <column> <value>"
//   filter cells: "tblItemsFiltersCells <filter> Col<n> <name>"
std::vector<std::string> RowsNamingMissingItems(dao::Database& db);

}  // namespace testsupport
