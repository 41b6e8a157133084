#pragma once
// How an import creates and updates a region: the quiet forms of the region subsystem's
// CreateRegion and UpdateRegionDetails, which show no message and hand back the failure text.
// PROVISIONAL SEAM: the region subsystem installs its quiet forms here once it has them; until
// then the caller (the headless driver, the tests) installs its own. Without one installed, every
// creation and update fails with the text "no region writer installed".

#include <functional>
#include <string>

namespace exchange {

struct RegionDetails {
  std::string Region;
  std::string Description;
  std::string Comment;  // "" stored as Null
  bool Internal = false;
};

struct RegionWrites {
  // Adds the region's row and its copy of the template region; reloads the region collections.
  std::function<bool(const RegionDetails& region, std::string& failure)> Create;
  // Sets description, kind and comment of an existing region; False for _GLOBAL, with no failure.
  std::function<bool(const RegionDetails& region, std::string& failure)> Update;
};

void InstallRegionWrites(RegionWrites writes);
bool CreateRegionQuietly(const RegionDetails& region, std::string& failure);
bool UpdateRegionDetailsQuietly(const RegionDetails& region, std::string& failure);

}  // namespace exchange
