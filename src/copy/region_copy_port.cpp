/*
 * Carries a setup record into the region copy dialog and, after the dialog has closed, reads its
 * state back into a result record. The first function mixes plain member assignments with method
 * calls; the second changes nothing in the dialog. Neither shows the dialog, so the caller does
 * that between the two calls.
 */
#include "copy/region_copy_port.h"

namespace copyitems {

void ApplyRegionCopySetup(RegionCopyDialog& dialog, const RegionCopySetup& setup) {
  dialog.CopyOrUpdateMode = setup.CopyOrUpdateMode;
  dialog.SetOperation(setup.operation);
  dialog.SetAllFramesDisplayed(setup.allFramesDisplayed);
  dialog.SelectedScenarioNames = setup.selectedScenarios;
  dialog.SetOriginScenarioFrameDesc(setup.originScenarioFrameDesc);
  dialog.InitialOriginScenarioSelected = setup.initialOriginScenario;
  dialog.OriginScenarioFrameEnabled = setup.originScenarioFrameEnabled;
  dialog.SetRegionComboFrameDesc(setup.regionComboFrameDesc);
  // The initial region is stored before OriginRegions receives the list, so it is already in place
  // when that call runs; keep the pair in this order.
  dialog.InitialOriginRegionSelected = setup.initialOriginRegion;
  dialog.OriginRegions(setup.originRegions);
  dialog.RegionComboFrameEnabled = setup.regionComboFrameEnabled;
  dialog.SetDestinationScenarioFrameDesc(setup.destinationScenarioFrameDesc);
  dialog.InitialDestinationScenarioSelected = setup.initialDestinationScenario;
  dialog.DestinationScenarioFrameEnabled = setup.destinationScenarioFrameEnabled;
  dialog.SetDescription(setup.description);
  // The list is filled first, because the preselection on the next line refers to regions in it.
  dialog.PopulateLV(setup.destinationRegions);
  dialog.SelectRegions(setup.preselectedRegions);
  dialog.RegionsListViewFrameEnabled = setup.regionsListViewFrameEnabled;
  dialog.PreserveChildParamCheckBoxVisible = setup.preserveChildParamCheckBoxVisible;
  dialog.AllowOverwriteOfU = setup.allowOverwriteOfU;
  dialog.ItemsListView(setup.items);
  dialog.ParametersDataSpread(setup.rows);
  dialog.DataRowsBeingUsed = setup.dataRowsBeingUsed;
}

RegionCopyResult RegionCopyResultOf(const RegionCopyDialog& dialog) {
  RegionCopyResult result;
  result.OKPressed = dialog.OKPressed();
  result.OriginScenarioSelected = dialog.OriginScenarioSelected;
  result.OriginRegionSelected = dialog.OriginRegionSelected;
  result.DestinationScenarioSelected = dialog.DestinationScenarioSelected;
  result.RegionsSelected = dialog.RegionsSelected().Items();
  result.ItemList = dialog.ItemList;
  result.NoItemsInList = dialog.NoItemsInList;
  result.NoOfRowsCopyable = dialog.NoOfRowsCopyable;
  // The setup writes this same member, so the caller gets its own value back unless the dialog
  // changed it meanwhile.
  result.AllowOverwriteOfU = dialog.AllowOverwriteOfU;
  return result;
}

}  // namespace copyitems
