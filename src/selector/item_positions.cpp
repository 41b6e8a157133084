/*
 * Looks up a component letter in a fixed table with one pair of positions per model family, and
 * returns the pair of the family in use.
 */
#include "selector/item_positions.h"

namespace selector {

namespace {

struct Row {
  const char* letter;
  ItemPositions times;
  ItemPositions markal;
};

// A pair of {} has both texts empty, so "L" with timesFamily gives the same result as an unlisted
// letter.
const Row kPositions[] = {
    {"G", {"2", "1"}, {"2", "1"}}, {"E", {"2", "1"}, {"2", "1"}}, {"L", {}, {"2", "1"}},
    {"D", {"3", "1"}, {"2", "1"}}, {"M", {}, {"2", "1"}},         {"T", {"1", "2"}, {"1", "2"}},
    {"C", {"1", "2"}, {"2", "1"}}, {"W", {"5", "1"}, {"4", "1"}}, {"S", {"6", "1"}, {"4", "1"}},
    {"H", {"1", "999"}, {"5", "999"}},
};

}  // namespace

ItemPositions ItemPositionsOf(const std::string& component, bool timesFamily) {
  for (const Row& row : kPositions)
    if (component == row.letter) return timesFamily ? row.times : row.markal;
  return {};
}

}  // namespace selector
