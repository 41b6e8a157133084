#pragma once
// The three bilateral-trade parameters, whose data columns and grid rows follow the opposite
// region rule. The workbook import and the parameter grid ask the same test.

#include <string_view>

namespace modNewImportExcel {

// True for exactly "BI_TRD(ELC)", "BI_TRD(MAT)" or "BI_TRD(ENT)": letter case counts, no trimming.
bool IsBiTradeParameterName(std::string_view name);

// The parameter grid's name for the same test.
inline bool IsBiTradeSetName(std::string_view name) { return IsBiTradeParameterName(name); }

}  // namespace modNewImportExcel
