#pragma once
// What the refresh of the library region's children shares: the data table and value columns of
// time-series or time-independent rows, the key of a child row, and the way timings are written.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "database/open_model.h"
#include "platform/dao/value.h"

namespace library {

// tblTIDDATA or tblTDATA.
const char* DataTableOf(bool timeIndependent);
// Value, or the model's period columns in their stored order.
std::vector<std::string> ValueColumnsOf(const database::PeriodColumns& periods, bool timeIndependent);

// The "PrimaryKey" values of the child row of a parent row's items in a local region: region,
// second region "-", Item1 .. Item6, scenario, parameter.
std::vector<dao::Value> ChildRowKey(const std::string& region, const std::array<std::string, 6>& items,
                                    const std::string& scenario, const std::string& parameter);

// The library items bound in one IN list of a query: well within SQLite's limit on bound values.
inline constexpr size_t kNamesPerList = 1000;

// The names in lists of at most `size` each, in order.
std::vector<std::vector<std::string>> InParts(const std::vector<std::string>& names, size_t size);

// Seconds as the library logs write them: at least one digit before the point, two after it.
std::string FormatSeconds(double seconds);

}  // namespace library
