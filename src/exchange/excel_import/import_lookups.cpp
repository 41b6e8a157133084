/*
 * Keeps two recordsets open across an import and derives two in-memory lists from the time-slice
 * one. Opening also fills the lists, while a requery refreshes the recordsets alone, so the lists
 * stay as they were until LoadTimeSliceCollections runs again.
 */
#include "exchange/excel_import/import_lookups.h"

namespace modNewImportExcel {

namespace {

constexpr const char* kUnitGroupsSql = "SELECT * FROM tblUnitGroups ORDER BY UnitComponent, UnitID";
constexpr const char* kTimeSlicesSql =
    "SELECT DISTINCT tblItems.Region, tblItems.Item, Description, GroupFlags FROM tblItems INNER JOIN tblSets "
    "ON (tblItems.Region = tblSets.Region) AND (tblItems.Item = tblSets.Item) "
    "WHERE (Component = 'W') AND (tblItems.Region = '-') ORDER BY tblItems.Region, tblItems.Item";

}  // namespace

bool ImportLookups::OpenImportLookupRecordsets(dao::Database& db) {
  unitGroups_ = db.OpenDynaset(kUnitGroupsSql);
  timeSlices_ = db.OpenDynaset(kTimeSlicesSql);
  // Both families: compulsory parameters of a time slice need the lists.
  return LoadTimeSliceCollections();
}

void ImportLookups::CloseImportLookupRecordsets() {
  unitGroups_.reset();
  timeSlices_.reset();
  flag2_.reset();
  flag4_.reset();
}

void ImportLookups::RequeryLookupRecordsets() {
  // A closed lookup is skipped, so the call does nothing before opening or after closing.
  for (std::optional<dao::Recordset>* lookup : {&unitGroups_, &timeSlices_})
    if (*lookup) (*lookup)->Requery();
}

bool ImportLookups::LoadTimeSliceCollections() {
  flag2_.emplace();
  flag4_.emplace();
  // Throws std::bad_optional_access when the lookup is closed, so it must be opened first.
  dao::Recordset& lookup = timeSlices_.value();
  if (lookup.RecordCount() == 0) return false;
  for (lookup.MoveFirst(); !lookup.Eof(); lookup.MoveNext()) {
    const dao::Value groupFlags = lookup.Get("GroupFlags");
    // Null flags count as 0 and put the item in neither list. Flags of 6 carry both bits but reach
    // only the first list, 4 reaches the second, and 1 neither.
    const long long flags = groupFlags.IsNull() ? 0 : groupFlags.ToLong();
    if (flags & 2) flag2_->push_back(lookup.Get("Item").TextOr());
    else if (flags & 4) flag4_->push_back(lookup.Get("Item").TextOr());
  }
  return true;
}

}  // namespace modNewImportExcel
