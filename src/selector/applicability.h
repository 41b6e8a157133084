#pragma once
// Whether a parameter applies to an item, from the item's set memberships and the parameter's set
// masks at the item's position, and whether it is compulsory for the item. Everything works on
// signed 32-bit set words.
//
// Two set tests exist side by side. The cluster marks and the parameter information accept common
// bits that are exactly the one negative set flag (bits 30 and 31); the grid's compulsory rows take
// strictly positive common bits only. The template holds no negative mask, so on every shipped
// parameter they agree.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/dao/value.h"

namespace selector {

// The one negative set flag of tblGROUPS.
inline constexpr std::int32_t kNegativeSetFlag = -1073741824;

// A set word as a field holds it: Null or absent is no set.
std::int32_t SetWordOf(const dao::Value& field);

// The marks' set test: the common bits are positive, or exactly kNegativeSetFlag.
bool PassesSetTest(std::int32_t flags, std::int32_t mask);
// The compulsory rows' set test: the common bits are positive.
bool PassesStrictSetTest(std::int32_t flags, std::int32_t mask);
// The item is in a set the parameter excludes: positive common bits.
bool IsExcluded(std::int32_t flags, std::int32_t exclusionMask);
// Global parameters belong to the pseudo-region _GLOBAL alone, the others to real regions.
bool PassesGlobalTest(bool isGlobalParam, const std::string& region);

// A parameter's definition at one item position.
struct ParameterRule {
  std::string parameter{};
  std::string description{};
  bool tid = false;
  bool compulsory = false;
  bool isGlobalParam = false;
  std::int32_t setMask = 0;         // GroupFlags<p>
  std::int32_t exclusionMask = 0;   // GroupFlagsExcl<p>
  std::int32_t compulsoryMask = 0;  // GroupFlagsComp<p>
  bool timeSliceParameter = false;  // Component4 is "W"
  std::int32_t timeSliceLevel = 0;  // GroupFlags4: the set of the level it needs
};

// The marks' and the information's applicability: set and exclusion tests, and the global test
// when `globalTest`.
bool Applies(const ParameterRule& rule, std::int32_t flags, const std::string& region, bool globalTest);

// The status of an applicable parameter that is judged: 'O' optional, 'X' compulsory and missing,
// 'C' compulsory and present. A compulsory time-slice parameter with data asks
// `timeSliceMissing` whether a time slice of its level lacks a row.
char CompulsoryStatus(const ParameterRule& rule, std::int32_t flags, bool hasData,
                      const std::function<bool()>& timeSliceMissing);

// Walks the time slices in order and stops at the first without a row: true when there is one.
bool AnyTimeSliceMissing(const std::vector<std::string>& timeSlices,
                         const std::function<bool(const std::string&)>& hasRow);

}  // namespace selector
