#pragma once
// The first data row of an operator parameter in a region, as numbers: kept for the selector's
// interface, no command reads it.

#include <string>
#include <vector>

#include "platform/dao/database.h"

namespace copyitems {

// Time-independent: the row's Value alone; time series: every period column, in order. Each
// element is Null or the value as a double. False when the region has no row of the parameter.
bool GetModifyData(dao::Database& db, const std::vector<std::string>& periodColumns, bool blnTID,
                   const std::string& sParameter_Operator, const std::string& sDestRegion,
                   std::vector<dao::Value>& dModifyData);

}  // namespace copyitems
