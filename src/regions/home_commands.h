#pragma once
// Region Management, from the Edit menu and the home page. Not built yet: it does nothing.

namespace regions {

void ShowRegionManagement();

}  // namespace regions
