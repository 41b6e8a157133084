#pragma once
// The levels of the time-slice tree of a TIMES database. A level is a bit value; a time slice's
// BASE set row carries GroupFlags = 1 + its level. The three lower levels each have a global
// order, kept as rows of the pseudo-region _GLOBAL under the level's order parameter.

#include <cstdint>
#include <string>

#include "platform/prompt/prompt.h"

namespace modNewTimeSliceTIMES {

inline constexpr std::int32_t kAnnualLevel = 2;
inline constexpr std::int32_t kSeasonalLevel = 4;
inline constexpr std::int32_t kWeeklyLevel = 8;
inline constexpr std::int32_t kDayNightLevel = 16;

// The order parameters, level by level.
inline constexpr const char* kOrderParameters[] = {"TS_ORD_SEASON", "TS_ORD_WEEKLY", "TS_ORD_DAYNITE"};

// "Annual", "Seasonal", "Weekly" or "Day-Night"; any other value warns of a logic error and gives
// "???".
std::string GetTimeSliceLevelDesc(ui::Prompt& prompt, std::int32_t lTimeSliceLevel);

// The order parameter of the first level bit set in a GroupFlags value or a bare level (2, 4, 8,
// 16 tested in turn): empty for Annual and for a value without a level bit.
std::string TSOrderParameterForLevel(std::int32_t flags);

}  // namespace modNewTimeSliceTIMES
