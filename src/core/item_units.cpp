/*
 * Writes one unit row of an item. Add mode skips the key lookup and adds the row; otherwise the
 * lookup decides between editing and adding.
 */
#include "core/item_units.h"

#include "platform/dao/recordset.h"

namespace basGlob {

void UpdateTblItemsUnits(dao::Database& db, bool addMode, const std::string& item, const std::string& region,
                         const std::string& unitComponent, const std::string& unitId) {
  if (unitId.empty()) return;
  dao::Recordset units = db.OpenTable("tblITEMSUNITS", "PrimaryKey");
  bool found = false;
  if (!addMode) {
    // The values must follow the field order of the PrimaryKey index: region, item, unit
    // component.
    units.Seek("=", {dao::Value(region), dao::Value(item), dao::Value(unitComponent)});
    found = !units.NoMatch();
  }
  if (found) {
    units.Edit();
  } else {
    units.AddNew();
    units.Set("Region", dao::Value(region));
    units.Set("Item", dao::Value(item));
    units.Set("UnitComponent", dao::Value(unitComponent));
  }
  units.Set("UnitID", dao::Value(unitId));
  units.Update();
}

}  // namespace basGlob
