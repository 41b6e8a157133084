/*
 * Maps level bits to display names and to order parameters; the first takes a bare level, the
 * second also a combined flag value.
 */
#include "timeslices/time_slice_levels.h"

#include "core/error_text.h"

namespace modNewTimeSliceTIMES {

std::string GetTimeSliceLevelDesc(ui::Prompt& prompt, std::int32_t lTimeSliceLevel) {
  switch (lTimeSliceLevel) {
    case kAnnualLevel:
      return "Annual";
    case kSeasonalLevel:
      return "Seasonal";
    case kWeeklyLevel:
      return "Weekly";
    case kDayNightLevel:
      return "Day-Night";
    default:
      core::ShowWarning(
          prompt, "Logic error in modNewTimeSliceTIMES::GetTimeSliceLevelDesc - called with bad lTimeSliceLevel=" +
                      std::to_string(lTimeSliceLevel) + ". Please contact Veltrane!");
      return "???";
  }
}

std::string TSOrderParameterForLevel(std::int32_t flags) {
  // For GroupFlags 9 (1 + 8), 9/2 = 4 and 9/4 = 2 are even and 9/8 = 1 is odd, so the result is
  // TS_ORD_WEEKLY. The 1 never counts as a level.
  const auto has = [flags](std::int32_t bit) { return (flags / bit) % 2 != 0; };
  if (has(kAnnualLevel)) return {};
  if (has(kSeasonalLevel)) return kOrderParameters[0];
  if (has(kWeeklyLevel)) return kOrderParameters[1];
  if (has(kDayNightLevel)) return kOrderParameters[2];
  return {};
}

}  // namespace modNewTimeSliceTIMES
