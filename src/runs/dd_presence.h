#pragma once
// Which scenarios have rows of each data-dictionary section in each region, read once per call of
// the driver by three queries, so that a section is read only where it has rows. The trade file's
// pseudo-region is "TRADE". Names compare without letter case, as the database compares them.

#include <array>
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/dao/database.h"

namespace runs {

enum class DdSection { Sets, TimeIndependent, TimeSeries };

class DdPresence {
 public:
  static DdPresence Load(dao::Database& db);

  bool Has(DdSection section, std::string_view scenario, std::string_view region) const;

 private:
  std::array<std::unordered_set<std::string>, 3> pairs_;
};

}  // namespace runs
