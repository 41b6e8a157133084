#include "selector/home_commands.h"

namespace selector {

void cmdHomeDataEdit_Click() {}
void cmdHomeDataBrowse_Click() {}
void cmdHomeResults_Click() {}
void cmdHomeResultsData_Click() {}
void mnuNavigateHome_Click() {}
void mnuNavComponent_Click(int index) {}
void mnuLinkedItem_Click(int index) {}
void mnuViewRefresh_Click() {}
void mnuViewRESGraphics_Click() {}
void cboTypeData_Click(int gridView) {}
void cmdCreate_Click() {}
void cmdCopy_Click() {}
void cmdDelete_Click() {}
void cmdEdit_Click() {}
void cmdBrowse_Click() {}
void cmdMove_Click() {}
void cmdItemInfo_Click() {}
void cmdClusterInfo_Click() {}
void cmdSelectAll_Click() {}
void cmdEnhanceSubsetItems_Click() {}
void cmdEditNamedFilter_Click() {}
void mnuToolsChart_Click() {}
void mnuToolsChartExcel_Click() {}
void mnuToolsExport_Click() {}
void mnuToolsFilterByForm_Click() {}
void ApplyOrRemoveGridFilter() {}
void mnuToolsResetCol_Click() {}
void mnuToolsAddRowComboMemory_Click() {}
void mnuFunctionsItem_Click(int index) {}
void PrintItemSubsets() {}
void PrintItemsData() {}
void MarkAllSelectorsDirty() {}
void MarkComponentSelectorsDirty(const std::string& component) {}
void ChangeCurrentGroup() {}
void RestoreMissingZYsRegIndependent() {}
int SelectAllItems(bool prompt) { return 0; }
void SetGridFilterApplied(bool applied, bool reload) {}
void EditUnitDefault() {}
void EditUnitDefault(const std::string& component) {}
void UpdateSelectionAfterLibraryRefresh() {}
void RefreshTimeSliceOrParameterList() {}
void ReloadGridsAfterTopologyDelete(bool commodityGroupsOnly) {}
void SetupTabsAndCsels() {}

}  // namespace selector
