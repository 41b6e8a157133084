#pragma once
// The fixed columns of the data grid, as the sheet grid numbers them, and what its key cells hold.

namespace grid {

inline constexpr int kParameterColumn = 2;
inline constexpr int kDecimalsColumn = 3;
inline constexpr int kRegionColumn = 4;
inline constexpr int kRegion2Column = 5;
inline constexpr int kFirstItemColumn = 6;  // Item1 .. Item6 in columns 6 .. 11
inline constexpr int kLastItemColumn = 11;
inline constexpr int kLastKeyColumn = 11;
inline constexpr int kItemPositions = 6;
inline constexpr int kStandardDecimals = 4;
// The item of a row whose key is not complete yet.
inline constexpr const char* kIncompleteItem = "-none-";

}  // namespace grid
