#pragma once
// Where the items of a component stand in data rows of the library region's children: the index
// position (Item1 .. Item6) and the cluster number tblPARAMDATA gives a parameter at that position.

#include <string_view>

namespace library {

struct ComponentItemPosition {
  int position = 0;  // 0: the component's parameters are not linked to the library region
  int cluster = 0;
};

// W Item5 61, E Item2 11, D Item3 21, T Item1 31, C Item1 51.
ComponentItemPosition ItemPositionOf(std::string_view component);

}  // namespace library
