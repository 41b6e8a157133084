/*
 * Finds the unit of a data row's item by joining tblITEMSUNITS to tblUNITS, and builds captions
 * from two such lookups. GetParameterUnitCaption calls GetItemUnit for the numerator and then for
 * the denominator, on the same item list, and uses only the descriptions. A missing item or unit
 * comes back as ordinary text, so a caption can contain placeholders, while database errors pass
 * through to the caller.
 */
#include "database/unit_captions.h"

#include "core/text_helpers.h"
#include "platform/dao/db_error.h"

namespace modUnits {

ItemUnit GetItemUnit(dao::Database& db, std::string_view unitComponent, std::int32_t itemPosition,
                     UnitItemList& items, std::string_view region) {
  // Set before the range check and the lookup, so position 0 has a non-empty item and goes to the
  // query whatever the list held before.
  items[0] = "_";
  if (itemPosition < 0 || itemPosition > 6) throw dao::DbError(9, "Subscript out of range");
  const std::string& item = items[static_cast<size_t>(itemPosition)];
  const std::string component(unitComponent);
  if (item.empty()) {
    const std::string placeholder = "{" + component + "unit in region " + std::string(region) + "}";
    return {placeholder, placeholder};
  }
  auto reader = db.OpenReader(
      "SELECT tblUNITS.UnitID AS UnitID, tblUNITS.UnitDesc AS UnitDesc "
      "FROM tblITEMSUNITS INNER JOIN tblUNITS ON tblITEMSUNITS.UnitID = tblUNITS.UnitID "
      "WHERE tblITEMSUNITS.Item = ? AND tblITEMSUNITS.Region = ? AND tblITEMSUNITS.UnitComponent = ?",
      {dao::Value(item), dao::Value(region), dao::Value(unitComponent)});
  if (reader.Next()) return {reader.Get(0).TextOr(), reader.Get(1).TextOr()};
  // Component "A", item "B" and region "C" give "{Aunit for B in region C}".
  const std::string placeholder = "{" + component + "unit for " + item + " in region " + std::string(region) + "}";
  return {placeholder, placeholder};
}

std::string GetParameterUnitCaption(dao::Database& db, std::string_view numeratorComponent,
                                    std::string_view denominatorComponent, std::int32_t numeratorPosition,
                                    std::int32_t denominatorPosition, UnitItemList& items, std::string_view region) {
  const ItemUnit numerator = GetItemUnit(db, numeratorComponent, numeratorPosition, items, region);
  // Looked up even when the component is "-", so the denominator position must lie within 0 to 6
  // in that case too.
  const ItemUnit denominator = GetItemUnit(db, denominatorComponent, denominatorPosition, items, region);
  if (denominatorComponent == "-") return modUtilities::TrimBlanks(numerator.UnitDesc);
  return modUtilities::TrimBlanks(numerator.UnitDesc) + "/" + modUtilities::TrimBlanks(denominator.UnitDesc);
}

}  // namespace modUnits
