#pragma once
// Which items of the local regions are the children of the library region's items. A child is an
// item of a local region (not _LIBRARY, _GLOBAL or the template region "-") that came from the
// library region, being written there by a copy from _LIBRARY or flagged as a library item, and
// that is not one of the template's own items (an item of region "-", such as ANNUAL or
// TOTAL_PRC, which every region holds); its parent is the item of _LIBRARY with its name and
// component. The refresh, the child tests and the operator recomputation all ask this.

#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/database.h"

namespace library {

// Notes the items of the list that the destination region now holds as copies from the library
// region, when the origin region is _LIBRARY; nothing otherwise. Makes the table of these notes
// when the database has none. Failures reach the caller.
void NoteCopiesFromLibraryRegion(dao::Database& db, const std::string& originRegion,
                                 const std::vector<std::string>& items, const std::string& destinationRegion);

// The notes of the source region's items declared in the source scenario, given to the same items
// of the target region in the target database where it holds them (a region's data transferred to
// another database); nothing into the library region. Makes the target's table when a note goes
// there and it has none. Failures reach the caller.
void CopyLibraryChildNotes(dao::Database& source, dao::Database& target, std::string_view sourceScenario,
                           std::string_view sourceRegion, std::string_view targetScenario,
                           std::string_view targetRegion);

// The note of an item, when it has one, given to the item it was moved to (before the origin goes).
void CarryLibraryChildNote(dao::Database& db, const std::string& originRegion, const std::string& originItem,
                           const std::string& region, const std::string& item);

// The SQL condition that the tblITEMS row of alias `child` is a child of some library item, in
// parentheses; with `parent`, the alias of a row of tblLibraryItemsTemp (or of _LIBRARY's
// tblITEMS), also that it is that item's child.
std::string IsLibraryChild(dao::Database& db, const std::string& child);
std::string IsLibraryChildOf(dao::Database& db, const std::string& child, const std::string& parent);

// The SQL condition that a parent row (alias `row`, joined with its tblPARAMDATA row) may be
// given to a child in the region `region` (an SQL expression) through the item at `position`: no
// other item of the row that is an item of the library region, of the component the parameter
// has there, is held by that region as a local item (one that is no child). So a library row
// never reaches a local item that only shares a name with a library item; the template's own
// items pass.
std::string OtherItemsFollowTheLibrary(dao::Database& db, int position, const std::string& row,
                                       const std::string& region);

}  // namespace library
