/*
 * Decides from bit masks whether a parameter applies to an item and which status letter it gets.
 * Applies joins the set, exclusion and optional global tests; CompulsoryStatus is meant for a
 * parameter that has already passed them.
 */
#include "selector/applicability.h"

namespace selector {

namespace {
constexpr const char* kGlobalRegion = "_GLOBAL";
}  // namespace

std::int32_t SetWordOf(const dao::Value& field) {
  return field.IsNullOrEmpty() ? 0 : static_cast<std::int32_t>(field.ToLong());
}

bool PassesSetTest(std::int32_t flags, std::int32_t mask) {
  // With bits 30 and 31 in common the value is -1073741824 and passes; one more common bit gives
  // -1073741823, which fails, as does bit 31 alone.
  const std::int32_t common = flags & mask;
  return common > 0 || common == kNegativeSetFlag;
}

bool PassesStrictSetTest(std::int32_t flags, std::int32_t mask) { return (flags & mask) > 0; }

bool IsExcluded(std::int32_t flags, std::int32_t exclusionMask) { return (flags & exclusionMask) > 0; }

// Both sides must agree: a global parameter fails in a real region, and an ordinary one fails in
// _GLOBAL.
bool PassesGlobalTest(bool isGlobalParam, const std::string& region) { return isGlobalParam == (region == kGlobalRegion); }

bool Applies(const ParameterRule& rule, std::int32_t flags, const std::string& region, bool globalTest) {
  return PassesSetTest(flags, rule.setMask) && !IsExcluded(flags, rule.exclusionMask) &&
         (!globalTest || PassesGlobalTest(rule.isGlobalParam, region));
}

char CompulsoryStatus(const ParameterRule& rule, std::int32_t flags, bool hasData,
                      const std::function<bool()>& timeSliceMissing) {
  // Unlike in the set tests, any common bit counts here, even when the result is negative.
  if (!rule.compulsory || (flags & rule.compulsoryMask) == 0) return 'O';
  if (!hasData) return 'X';
  if (!rule.timeSliceParameter) return 'C';
  // Asked last, so the lookup runs only for a compulsory time-slice parameter that has data.
  return timeSliceMissing() ? 'X' : 'C';
}

bool AnyTimeSliceMissing(const std::vector<std::string>& timeSlices,
                         const std::function<bool(const std::string&)>& hasRow) {
  // An empty list has nothing missing and gives false.
  for (const std::string& timeSlice : timeSlices)
    if (!hasRow(timeSlice)) return true;
  return false;
}

}  // namespace selector
