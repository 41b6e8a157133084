/*
 * Looks up an item of a region together with its set row for one scenario and decides from the two
 * values whether it is a true commodity group. The test calls the lookup and treats a missing row
 * as a no; the message builder only returns text and shows nothing itself.
 */
#include "selector/true_commodity_group.h"

#include "platform/dao/recordset.h"

namespace selector {

std::optional<ItemComponentAndGroupFlags> GetItemComponentAndGroupFlags(dao::Database& db, const std::string& region,
                                                                        const std::string& item,
                                                                        const std::string& scenario) {
  // The values are bound by position, so their order must follow the question marks: region, item,
  // scenario.
  dao::Recordset rows = db.OpenSnapshot(
      "SELECT Component, GroupFlags FROM tblItems INNER JOIN tblSets "
      "ON (tblItems.Region = tblSets.Region) AND (tblItems.Item = tblSets.Item) "
      "WHERE (tblItems.Region = ?) AND (tblItems.Item = ?) AND (tblSets.ScenarioName = ?)",
      {dao::Value(region), dao::Value(item), dao::Value(scenario)});
  std::optional<ItemComponentAndGroupFlags> found;
  // Only the first row is read. With no row the result stays empty, which callers can tell apart
  // from flags of 0.
  if (!rows.Eof()) found = ItemComponentAndGroupFlags{rows.Get("Component").TextOr(), rows.Get("GroupFlags").ToLong()};
  rows.Close();
  return found;
}

bool IsTrueCommodityGroup(dao::Database& db, const std::string& region, const std::string& item,
                          const std::string& scenario) {
  const std::optional<ItemComponentAndGroupFlags> found = GetItemComponentAndGroupFlags(db, region, item, scenario);
  // The flags are compared as a whole number, not as bits: 7 contains the bits of 3 but fails.
  return found && found->component == "D" && found->groupFlags == 3;
}

std::string BuildNotTrueCommodityGroupMessage(const std::string& region, const std::string& item) {
  return "The currently selected Item " + item + " in region " + region +
         " is not a True Commodity Group.\r\nOn the CommGroup tab you can only Copy/Delete/Edit/Browse a True "
         "Commodity Group.";
}

}  // namespace selector
