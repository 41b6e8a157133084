#include "selector/item_buttons.h"

#include <cstdlib>

#include "selector/data_modes.h"

namespace selector {

namespace {

// The flag of the parameter tab's entry that lists the parameters a user may add and delete;
// elsewhere an entry of that size locks the editing buttons.
constexpr std::int32_t kReservedSetFlag = 1073741824;

}  // namespace

ItemButtonStates ItemButtonsFor(const ItemButtonFacts& facts) {
  ItemButtonStates buttons;
  const bool reservedEntry = facts.entryFlags == kReservedSetFlag;
  const bool ordinaryEntry = !facts.entryFlags || std::abs(static_cast<std::int64_t>(*facts.entryFlags)) != kReservedSetFlag;
  if (facts.hasRows && facts.parameterTab) {
    buttons.itemInfo = buttons.edit = true;
    buttons.create = buttons.deleteItems = reservedEntry;
  } else if (facts.hasRows && !facts.globalTab && facts.dataMode == kEditData && ordinaryEntry) {
    buttons.itemInfo = buttons.create = buttons.copy = true;
    buttons.edit = facts.currentRowInEditScenario;
    buttons.deleteItems = facts.currentRowInEditScenario || facts.multipleSelected;
  } else if (facts.hasRows) {
    buttons.itemInfo = facts.dataMode == kBrowseData && ordinaryEntry;
  } else if (facts.parameterTab) {
    buttons.create = reservedEntry;
  } else {
    buttons.create = facts.dataMode == kEditData;
  }
  if (facts.multipleSelected) buttons.itemInfo = buttons.copy = buttons.move = buttons.edit = false;
  buttons.editVisible = buttons.edit;
  buttons.browseVisible = !buttons.edit;
  buttons.browse = facts.dataMode != kResults && facts.hasRows && !facts.multipleSelected;
  return buttons;
}

}  // namespace selector
