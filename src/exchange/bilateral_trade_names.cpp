/*
 * Compares the name with three literals, so an empty name fails.
 */
#include "exchange/bilateral_trade_names.h"

namespace modNewImportExcel {

bool IsBiTradeParameterName(std::string_view name) {
  return name == "BI_TRD(ELC)" || name == "BI_TRD(MAT)" || name == "BI_TRD(ENT)";
}

}  // namespace modNewImportExcel
