#pragma once
// What the data page redoes after a command of another part of the program changed rows that its
// current tab shows: the item list rebuilt, or the grids reloaded.

namespace selector {

class DataPagePort;

// Rebuilds the current item list when the current tab is the time-slice tab or a parameter tab.
void RefreshTimeSliceOrParameterList(DataPagePort& page);
// Reloads the current tab's grids after parameters that did not match the process topology were
// deleted: every grid, or with `commodityGroupsOnly` the time-independent grids alone.
void ReloadGridsAfterTopologyDelete(DataPagePort& page, bool commodityGroupsOnly);

}  // namespace selector
