/*
 * Works out which unit a combo shows at first and keeps the chosen entry, its description and its
 * unit ID in step. A new item starts from the default whose group flags share a bit with its own,
 * a stored item from the unit saved for it. The description is found first, then looked up among
 * the loaded entries, and the resulting position is selected; the unit ID follows from the
 * description.
 */
#include "itemdialogs/unit_combo.h"

#include "core/text_helpers.h"
#include "items/unit_conflict.h"
#include "platform/dao/recordset.h"

namespace processes {

void UnitComboModel::Populate(dao::Database& db, const UnitSource& source, std::int32_t groupFlags) {
  Clear();
  newItem_ = source.newItem;
  if (newItem_) {
    defaultDescription_ = DefaultUnitDescription(db, source.component, unitComponent_, groupFlags);
    initialDescription_ = defaultDescription_;
  } else {
    initialDescription_ = StoredUnitDescription(db, unitComponent_, source.item, source.region);
  }
  entries_ = items::GroupUnitDescriptions(db, unitComponent_);
  // Only the position that fits the kind of item is set; the other keeps the -1 from Clear.
  // SelectInitial chooses between them by `newItem_`, so it can return to the starting entry later
  // without searching again.
  if (newItem_)
    newItemPosition_ = items::LastEntryEqual(entries_, defaultDescription_);
  else
    storedUnitPosition_ = items::LastEntryEqual(entries_, initialDescription_);
  SelectInitial(db);
}

void UnitComboModel::Clear() {
  entries_.clear();
  selected_ = -1;
  initialDescription_.clear();
  defaultDescription_.clear();
  newItemPosition_ = storedUnitPosition_ = -1;
  currentDescription_.clear();
  currentUnitID_.clear();
}

void UnitComboModel::Select(dao::Database& db, int index) {
  // An index outside the entries, -1 included, means no selection: description and unit ID become
  // empty and the database is not asked.
  selected_ = index >= 0 && index < static_cast<int>(entries_.size()) ? index : -1;
  currentDescription_ = selected_ < 0 ? "" : entries_[static_cast<size_t>(selected_)];
  currentUnitID_ = currentDescription_.empty() ? "" : items::UnitIDOfDescription(db, currentDescription_);
}

void UnitComboModel::SelectInitial(dao::Database& db) { Select(db, newItem_ ? newItemPosition_ : storedUnitPosition_); }

std::string DefaultUnitDescription(dao::Database& db, const std::string& component, const std::string& unitComponent,
                                   std::int32_t groupFlags) {
  dao::Reader rows = db.OpenReader(
      "SELECT tblUNITS.UnitDesc, tblUNITDEFAULTS.GroupFlags FROM tblUNITDEFAULTS INNER JOIN tblUNITS "
      "ON tblUNITDEFAULTS.UnitDefault = tblUNITS.UnitID WHERE tblUNITDEFAULTS.Component = ? "
      "AND tblUNITDEFAULTS.UnitComponent = ? ORDER BY tblUNITDEFAULTS.GroupFlags DESC",
      {dao::Value(component), dao::Value(unitComponent)});
  // The rows come with the highest flags first and the first that shares a bit wins. For group
  // flags 6 and rows with 8, 4 and 2, the row with 8 shares none, the one with 4 is taken and the
  // one with 2 is not reached. Group flags of 0 match no row and give an empty text.
  while (rows.Next())
    if ((rows.Get(1).ToInt32() & groupFlags) != 0) return modUtilities::TrimBlanks(rows.Get(0).TextOr());
  return {};
}

std::string CapUnitValueOf(dao::Database& db, const UnitSource& source, std::int32_t groupFlags,
                           const std::string& capacityParameter, const std::string& scenario) {
  // A stored item has its own factor, so the defaults are read only for a new one. They are tried
  // in rowid order, not by the size of their flags: for group flags 6, a row with 2 stored before
  // a row with 4 wins.
  if (!source.newItem) return items::CapacityFactorText(db, source.item, source.region, capacityParameter, scenario);
  dao::Reader defaults =
      db.OpenReader("SELECT CapUnitDefault, GroupFlags FROM tblCAPUNITDEFAULTS WHERE Component = ? ORDER BY rowid",
                    {dao::Value(source.component)});
  while (defaults.Next())
    if ((defaults.Get(1).ToInt32() & groupFlags) != 0) return modUtilities::TrimBlanks(defaults.Get(0).TextOr());
  return {};
}

std::string StoredUnitDescription(dao::Database& db, const std::string& unitComponent, const std::string& item,
                                  const std::optional<std::string>& region) {
  dao::Params params = {dao::Value(unitComponent), dao::Value(item)};
  // The region's value is added under the same condition as its question mark in the SQL, so the
  // two must change together. Without a region, the ordering makes the first region by name supply
  // the unit.
  if (region) params.push_back(dao::Value(*region));
  return modUtilities::TrimBlanks(
      db.Scalar(std::string("SELECT tblUNITS.UnitDesc FROM tblITEMSUNITS INNER JOIN tblUNITS "
                            "ON tblITEMSUNITS.UnitID = tblUNITS.UnitID WHERE tblITEMSUNITS.UnitComponent = ? "
                            "AND tblITEMSUNITS.Item = ? ") +
                    (region ? "AND tblITEMSUNITS.Region = ? " : "") + "ORDER BY tblITEMSUNITS.Region",
                params)
          .TextOr());
}

}  // namespace processes
