#pragma once
// Region Management, from the Edit menu and the home page. Not built yet: it changes nothing and
// reports no change.

namespace regions {

// What the dialog changed that the item lists must follow.
struct RegionManagementResult {
  bool RebuildLVsRequired = false;
  bool RegionAdded = false;
};

RegionManagementResult ShowRegionManagement();

}  // namespace regions
