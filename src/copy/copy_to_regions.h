#pragma once
// What the copies of a tab's items into destination regions take from the bulk copy: the region
// copy dialog's choices, the update-only flag and the tab's first cluster and item position.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace copyitems {

struct CopyToRegions {
  bool allowOverwriteOfU = false;
  bool updateOnly = false;  // handed to the declaration writers only
  std::string originScenario;
  std::string destinationScenario;
  std::vector<std::string> items;
  std::string originRegion;
  std::vector<std::string> destinationRegions;  // handled in this order
  std::int16_t cluster = 0;
  std::string itemPos;  // "1" .. "6"
  // Called before each destination region (the bulk copy's progress and Cancel); may raise
  // CopyCancelled.
  std::function<void(const std::string& region)> beforeRegion;
};

}  // namespace copyitems
