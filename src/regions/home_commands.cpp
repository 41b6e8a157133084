#include "regions/home_commands.h"

namespace regions {

void ShowRegionManagement() {}

}  // namespace regions
