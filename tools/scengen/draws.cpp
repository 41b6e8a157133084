/*
 * Turns random draws and set flags into the memberships and number texts a generated scenario is
 * written with.
 */
#include "scengen/draws.h"

#include <charconv>

namespace scengen {

std::vector<std::int32_t> Bits(std::int32_t flags) {
  std::vector<std::int32_t> bits;
  for (int bit = 0; bit < 31; ++bit)
    if (flags & (std::int32_t{1} << bit)) bits.push_back(std::int32_t{1} << bit);
  return bits;
}

std::string Number(double value, bool exponent) {
  char buffer[64];
  const auto result = exponent ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific)
                               : std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::int32_t DrawMemberships(const SetLeaf& leaf, Random& random) {
  std::int32_t flags = leaf.Flags;
  // A set that is in both Extra and Choice is left to the draw below; otherwise two Choice sets
  // could come together.
  const std::vector<std::int32_t> extra = Bits(leaf.Extra & ~leaf.Choice);
  if (!extra.empty() && random.Chance(0.5)) flags |= extra[random.Below(extra.size())];
  const std::vector<std::int32_t> choice = Bits(leaf.Choice);
  if (!choice.empty()) flags |= choice[random.Below(choice.size())];
  return flags;
}

std::string DrawValue(Random& random, double nulls) {
  if (random.Chance(nulls)) return "null";
  // 0 gives -500, 4001 gives 0.125 and 8000 gives 500. Eighths are exact in binary, so their text
  // stays short.
  const double value = static_cast<double>(random.Below(8001)) / 8.0 - 500.0;
  return Number(value, random.Chance(0.1));
}

}  // namespace scengen
