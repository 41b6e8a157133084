/*
 * Pairs the item as the dialog received it with the item as OK wrote it in one result record;
 * these are plain copies, so a value left empty or zero arrives so.
 */
#include "itemdialogs/item_result.h"

namespace processes {

items::ItemDialogResult ItemResult(const ItemBefore& before, const ItemAfter& after) {
  items::ItemDialogResult result;
  result.m_sOldScenario = before.scenario;
  result.m_sOldItem = before.item;
  result.m_sDescription = before.description;
  result.m_lIniGroupFlags = before.groupFlags;
  result.m_sIniCapUnitValue = before.capUnitValue;
  result.m_sAddedItem = after.item;
  result.m_sAddedItemDesc = after.description;
  result.m_sAddedRegion = after.region;
  result.m_lGroupFlags = after.groupFlags;
  result.m_sCapUnitValue = after.capUnitValue;
  return result;
}

}  // namespace processes
