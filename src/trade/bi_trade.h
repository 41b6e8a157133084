#pragma once
// The filter of the other model family's bilateral-trade groups, named "BI_TRD(<code>)" with a
// three-letter code: their data parameters are "BI_TRD(<code>)", their result parameters
// "MR_BITRD(<code>).M".

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dao/database.h"

namespace modBiTrade {

// The parameter of the group, for data or for results; "" for the group flag 1 (no group chosen).
// The code is the three characters after the first of the name's last five.
std::string BiTradeParameterName(std::int32_t groupFlag, std::string_view groupName, bool data);

// "AND (Parameter = ?) " with the group's parameter appended to `params`; "" in the TIMES family
// and for the group flag 1.
std::string BiTradeParameterClause(bool timesFamily, std::int32_t groupFlag, std::string_view groupName, bool data,
                                   dao::Params& params);

}  // namespace modBiTrade
