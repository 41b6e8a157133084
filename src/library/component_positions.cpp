/*
 * Looks a component letter up by exact match; an unlisted, lower-case or empty one gives position
 * 0 and cluster 0.
 */
#include "library/component_positions.h"

namespace library {

ComponentItemPosition ItemPositionOf(std::string_view component) {
  if (component == "W") return {5, 61};
  if (component == "E") return {2, 11};
  if (component == "D") return {3, 21};
  if (component == "T") return {1, 31};
  if (component == "C") return {1, 51};
  return {};
}

}  // namespace library
