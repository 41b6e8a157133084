#pragma once
// The pick list of "View Descriptions": one line per entry of a key cell's list, the entry
// left-aligned in a field of its kind's width, two blanks, its description; and the list's caption.

#include <cstddef>
#include <string>

namespace grid {

// The entry padded with blanks to at least `width` characters, two blanks, the description.
std::string PickLine(const std::string& entry, std::size_t width, const std::string& description);

// The caption of the pick list for grid column `col` (2 the parameter, 6 to 11 the items, 12 the
// I/E code): `itemKind` names the items of the position ("Processes Item"), `region` is the
// items' region ("-" for none). Mode 0 the add row, 1 a data row's key cell.
std::string PickListCaption(int mode, int col, const std::string& itemKind, const std::string& region);

}  // namespace grid
