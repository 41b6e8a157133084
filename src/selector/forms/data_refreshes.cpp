/*
 * Refreshes the item list or the grids of the page's current selector, and does nothing when there
 * is none.
 */
#include "selector/forms/data_refreshes.h"

#include "selector/data_page_port.h"
#include "selector/forms/c_selector.h"

namespace selector {

void RefreshTimeSliceOrParameterList(DataPagePort& page) {
  CSelector* current = page.Current();
  if (current && (current->IsOnTimeSliceTab() || current->IsOnParameterTab())) current->RefreshLV();
}

void ReloadGridsAfterTopologyDelete(DataPagePort& page, bool commodityGroupsOnly) {
  CSelector* current = page.Current();
  if (!current) return;
  // Without the flag the TIDSetting test is skipped and all tables reload.
  for (const auto& table : current->Tables())
    if (!commodityGroupsOnly || table->TIDSetting()) table->ChangeItem();
}

}  // namespace selector
