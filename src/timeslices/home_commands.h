#pragma once
// The time-slice check and dialogs that the main window starts. Not built yet: each does nothing;
// the order dialog is cancelled.

#include <optional>
#include <string>
#include <vector>

namespace modNewTimeSliceTIMES {

void CheckTimeSliceIntegrity();

}  // namespace modNewTimeSliceTIMES

namespace timeslices {

// The order of the time slices of each level, first to last.
struct GlobalTimeSliceOrder {
  std::vector<std::string> Season;
  std::vector<std::string> Weekly;
  std::vector<std::string> DayNite;
};

// The global order dialog: the orders chosen, nothing when cancelled.
std::optional<GlobalTimeSliceOrder> ShowEditGlobalTSOrder();
void ShowExportTimeSliceSettings();

}  // namespace timeslices
