#pragma once
// Where a component's items stand in the rows of the data and results tables: the index column
// Item1 .. Item6 that holds them, and the related position through which the item deletion finds
// the items that share data rows with a deleted one.

#include <string>

namespace selector {

struct ItemPositions {
  std::string own;      // "1" .. "6"; empty for a component whose items stand in no index column
  std::string related;  // "999" when there is none; empty as above
};

// The positions of the component's items in the model family in use (letter case counts).
ItemPositions ItemPositionsOf(const std::string& component, bool timesFamily);

}  // namespace selector
