/*
 * Builds the details text of one parameter row from facts the caller has gathered, without any
 * lookup outside them. ParameterDetailsText appends the sections in display order and has
 * AddDomain translate set flags into descriptions through FindSet. Scenario, parameter, region and
 * units are written each time, while the second region and the items depend on their placeholders.
 */
#include "grid/parameter_details.h"

#include "core/line_break.h"
#include "core/text_helpers.h"

namespace grid {

namespace {

constexpr const char* kIND = "\r\n     ";
// The flag under which tblGROUPS keeps the set that a negative flags value stands for.
constexpr std::int32_t kNegativeFlagsSet = -1073741824;
// Bits 0 to 30 are tested, which keeps the shift clear of the sign bit.
constexpr int kFlagBits = 31;

// The first match wins, and the pointer refers into the given vector, so it is valid only as long
// as that vector is unchanged.
const GroupSet* FindSet(const std::vector<GroupSet>& groups, const std::string& component, std::int32_t flag) {
  for (const GroupSet& set : groups)
    if (set.component == component && set.flag == flag) return &set;
  return nullptr;
}

void AddDomain(const ParameterDetailsFacts& facts, std::string& text) {
  bool first = true;
  for (const ParameterDetailsFacts::Position& position : facts.positions) {
    // Skipping before first is cleared puts the heading above the first position in use, even if
    // earlier ones are G or X.
    if (position.component == "G" || position.component == "X") continue;
    text += first ? std::string("DOMAIN OF DEFINITION:") + kLineBreak : std::string("     x") + kLineBreak;
    first = false;
    auto add = [&](std::int32_t flag, const char* lead) {
      // A flag without a matching set adds no line.
      if (const GroupSet* set = FindSet(facts.groups, position.component, flag))
        text += lead + StripLeadingStar(set->description) + kLineBreak;
    };
    // A negative value is looked up as one set instead of bit by bit. A positive 5 lists the sets
    // with flags 1 and 4.
    if (position.groupFlags < 0) {
      add(kNegativeFlagsSet, "     ");
    } else {
      for (int k = 0; k < kFlagBits; ++k)
        if (position.groupFlags & (1 << k)) add(1 << k, "     ");
    }
    if (position.excludedFlags > 0)
      for (int k = 0; k < kFlagBits; ++k)
        if (position.excludedFlags & (1 << k)) add(1 << k, "     but excluding ");
  }
}

}  // namespace

// Removes one star at most, so "**A" becomes "*A".
std::string StripLeadingStar(std::string_view text) {
  if (!text.empty() && text.front() == '*') text.remove_prefix(1);
  return std::string(text);
}

std::string ParameterDetailsText(const ParameterDetailsFacts& f) {
  std::string text = (f.results ? "CASE:" : "SCENARIO:") + std::string(kIND) + f.scenario + " : " +
                     f.scenarioDescription + kLineBreak + kLineBreak;
  text += "PARAMETER:" + std::string(kIND) + f.parameter + " : " + f.description + kLineBreak + kLineBreak;
  AddDomain(f, text);
  text += kLineBreak;
  text += "REGION:    " + std::string(kIND) + f.region + " : " + f.regionDescription + kLineBreak + kLineBreak;
  if (f.region2 != "-") text += "REGION2:    " + std::string(kIND) + f.region2 + " : " + f.region2Description + kLineBreak + kLineBreak;
  for (const ParameterDetailsFacts::Item& item : f.items) {
    // Both placeholders drop the item entirely, but an empty item keeps its heading followed by a
    // blank line.
    if (item.item == "_" || item.item == "-") continue;
    text += modUtilities::UpperCase(item.componentDescription) + ":    " + kIND;
    text += item.item.empty() ? std::string(kLineBreak) : item.item + " : " + item.description + kLineBreak + kLineBreak;
  }
  text += "UNITS:" + std::string(kIND) + f.numeratorUnit;
  // The denominator's unit and description depend on the same flag, so the two sides of the colon
  // stay parallel.
  if (f.hasDenominator) text += "/" + f.denominatorUnit;
  text += " : " + f.numeratorDescription;
  if (f.hasDenominator) text += "/" + f.denominatorDescription;
  return text + kLineBreak;
}

}  // namespace grid
