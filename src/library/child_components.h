#pragma once
// Where the items of a component stand in the parameter rows that a child takes from its parent
// in the library region, and the cluster code by which tblPARAMDATA marks a parameter indexed
// there by that component.

#include <optional>
#include <string_view>

namespace library {

struct ChildParameterColumn {
  int itemPosition;  // 1 to 6: Item1 .. Item6
  int cluster;       // tblPARAMDATA.Cluster<itemPosition>
};

// For time slices, commodities, commodity groups, processes and user constraints; nothing for
// another component.
constexpr std::optional<ChildParameterColumn> ChildParameterColumnOf(std::string_view component) {
  if (component == "W") return ChildParameterColumn{5, 61};
  if (component == "E") return ChildParameterColumn{2, 11};
  if (component == "D") return ChildParameterColumn{3, 21};
  if (component == "T") return ChildParameterColumn{1, 31};
  if (component == "C") return ChildParameterColumn{1, 51};
  return std::nullopt;
}

}  // namespace library
