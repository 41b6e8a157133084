#pragma once
// The labels of the sets whose members TIMES fixes itself (bound types, import and export, sides,
// start-up types, time-slice levels, cost aggregates, ...) as the model holds them: items of region
// "-" of the components B and K, each with its set word, and the set word that each parameter asks
// of the item at a position of these components. GAMS refuses any other label there, so the run
// leaves such a row out and the roads that store rows refuse it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/dao/database.h"

namespace database {

class FixedLabels {
 public:
  static FixedLabels Read(dao::Database& db);

  // Whether the item may stand at the position (1 to 6) of the parameter: true unless the
  // parameter asks a set of the model's fixed labels there and the item is no member of it.
  bool Fit(std::string_view parameter, int position, std::string_view component, std::string_view item) const;

 private:
  std::unordered_map<std::string, std::int32_t> members_;                 // by component and item
  std::unordered_map<std::string, std::array<std::int32_t, 6>> asked_;  // by parameter (upper case)
  std::unordered_map<std::string, bool> componentsHeld_;                  // the components with members
};

}  // namespace database
