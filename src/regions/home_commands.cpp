/*
 * Returns a result whose two flags are both false.
 */
#include "regions/home_commands.h"

namespace regions {

RegionManagementResult ShowRegionManagement() { return {}; }

}  // namespace regions
