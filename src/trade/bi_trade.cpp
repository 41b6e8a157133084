/*
 * Derives a bilateral-trade parameter name from a group name and wraps it as an SQL condition.
 */
#include "trade/bi_trade.h"

namespace modBiTrade {

std::string BiTradeParameterName(std::int32_t groupFlag, std::string_view groupName, bool data) {
  if (groupFlag == 1) return "";
  // BI_TRD(ABC) ends in "(ABC)", which yields ABC. A shorter name is taken whole, and an empty one
  // gives an empty code instead of raising.
  const std::string_view tail = groupName.substr(groupName.size() > 5 ? groupName.size() - 5 : 0);
  const std::string code(tail.substr(tail.empty() ? 0 : 1, 3));
  return data ? "BI_TRD(" + code + ")" : "MR_BITRD(" + code + ").M";
}

std::string BiTradeParameterClause(bool timesFamily, std::int32_t groupFlag, std::string_view groupName, bool data,
                                   dao::Params& params) {
  if (timesFamily) return "";
  const std::string parameter = BiTradeParameterName(groupFlag, groupName, data);
  if (parameter.empty()) return "";
  // The value is appended only together with its placeholder, so the clause must follow those
  // whose parameters are already in the list.
  params.emplace_back(parameter);
  return "AND (Parameter = ?) ";
}

}  // namespace modBiTrade
