#pragma once
// Where an item counts as present for a row that names it in a region: that region holds it, or
// the item is one of the template's own items that no region copies (those of the region-free
// components: bound types, labels, years, numbers, items filters ...), which the template region
// "-" alone holds, or a stochastic item, which _GLOBAL alone holds for every region. A time slice,
// commodity or process of region "-" or _GLOBAL counts for no other region: every region holds its
// own.

#include <string>

namespace database {

// The components whose items belong to no region: a new region gets no copy of them.
inline constexpr const char* kRegionFreeComponents = "ABFIJKLNQUVY1234";

// The SQL condition that the item is present in the region; both are SQL expressions (columns, or
// parameter marks bound item first).
std::string ItemPresentInRegionSql(const std::string& item, const std::string& region);

// The same for an item that an index position of the component takes: an item of that component
// or, where a commodity group is taken, a commodity (a single commodity is a group of its own).
// `component` is an SQL expression as well.
std::string ItemOfComponentPresentInRegionSql(const std::string& item, const std::string& region,
                                              const std::string& component);

}  // namespace database
