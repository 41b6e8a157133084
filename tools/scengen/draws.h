#pragma once
// Draws that both writers of the generator make the same way: the set memberships of an item of a
// leaf of the set tree, and a data value. Numbers are written in the C locale.

#include <cstdint>
#include <string>
#include <vector>

#include "scengen/model_facts.h"
#include "scengen/random.h"

namespace scengen {

// The single bits of the flags, lowest first.
std::vector<std::int32_t> Bits(std::int32_t flags);

// The number as the shortest text that reads back the same, in exponent form when asked.
std::string Number(double value, bool exponent);

// The leaf's sets, perhaps one of the additional sets it allows, and exactly one of the sets of
// which it needs one.
std::int32_t DrawMemberships(const SetLeaf& leaf, Random& random);

// "null" with the given share, else an eighth-step number from -500 to 500.
std::string DrawValue(Random& random, double nulls);

}  // namespace scengen
