#pragma once
// The ordinals of a data table's key fields and of the value fields a writer sets, found once for
// the run's recordset instead of by name for every row.

#include <array>
#include <string>
#include <vector>

#include "platform/dao/recordset.h"

namespace exchange {

struct DataRowFields {
  DataRowFields(const dao::Recordset& table, const std::vector<std::string>& valueFields);

  int Parameter, Region, Region2, Scenario, LibraryOperator;
  std::array<int, 6> Items;
  std::vector<int> Values;  // in the order of the value fields given
};

}  // namespace exchange
