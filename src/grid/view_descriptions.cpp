/*
 * Composes the text of a pick list: its padded lines and the caption that suits the column.
 */
#include "grid/view_descriptions.h"
#include "grid/grid_table_columns.h"

namespace grid {

namespace {
using grid::kParameterColumn;
using grid::kLastItemColumn;
}  // namespace

std::string PickLine(const std::string& entry, std::size_t width, const std::string& description) {
  std::string line = entry;
  // A longer entry is not cut; its description just starts further right.
  if (line.size() < width) line.append(width - line.size(), ' ');
  return line + "  " + description;
}

std::string PickListCaption(int mode, int col, const std::string& itemKind, const std::string& region) {
  if (col > kLastItemColumn) return "Interpolate/Extrapolate Option Selection";
  const std::string kind = col == kParameterColumn ? "Parameter" : itemKind;
  std::string caption = (mode == 0 ? "Add Row " : "") + kind + " Selection";
  // Mode 1 with "Processes Item" and region "R1" gives "Processes Item Selection in region R1"; a
  // parameter caption never names a region.
  if (col != kParameterColumn && region != "-") caption += " in region " + region;
  return caption;
}

}  // namespace grid
