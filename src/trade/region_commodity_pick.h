#pragma once
// The pick list of a region's commodities with their descriptions, opened from a commodity cell
// of the trade matrix: the cell's list entries shown with their descriptions, the picked name
// written back into the cell.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/database.h"

namespace ui {
class Prompt;
}

namespace trade {

// The one-column pick list that shows the lines.
class RegionCommodityChooser {
 public:
  virtual ~RegionCommodityChooser() = default;
  // Shows the lines under the caption with line `current` selected (-1: none, and OK disabled);
  // the picked line's name (its text up to the first blank), or nothing when cancelled.
  virtual std::optional<std::string> Choose(const std::string& caption, const std::vector<std::string>& lines,
                                            int current) = 0;
};

// One line per list entry: the name in a field of 16 characters (a longer name whole), two blanks
// and its description; empty for an entry without a tblITEMS row in the region.
std::vector<std::string> RegionCommodityLines(dao::Database& db, std::string_view region,
                                              const std::vector<std::string>& entries);

// Shows the entries' lines that are not empty, captioned "Commodity Item Selection in region " and
// the region, with the line of the cell's current commodity selected (none for a blank cell). The
// picked name, or nothing when cancelled; an empty list, or one whose first entry is empty, only
// beeps.
std::optional<std::string> PickRegionCommodity(ui::Prompt& prompt, dao::Database& db, RegionCommodityChooser& chooser,
                                               std::string_view region, const std::vector<std::string>& entries,
                                               std::string_view currentText);

}  // namespace trade
