#pragma once
// Values formatted as the old runtime's Format does, for the formats this program uses: dates
// ("yyyy/mm/dd hh:nn", "yyyy/mm/dd hh:nn:ss": y year, m month, d day, h hour, n minute,
// s second), numbers ("###0.00", "000", "#,##0": 0 a digit always shown, # a digit shown when
// significant, "," thousands grouping, "." the decimal point; halves round away from zero) and the
// named formats "Scientific" (1.23E+10) and "Yes/No".

#include <string>
#include <string_view>

#include "platform/dao/value.h"

namespace dao {

// Null and Empty give "". Text that reads as a date or a number is formatted as one; other text
// is returned unchanged.
std::string FormatValue(const Value& value, std::string_view format);

}  // namespace dao
