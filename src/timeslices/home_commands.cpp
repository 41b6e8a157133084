#include "timeslices/home_commands.h"

namespace modNewTimeSliceTIMES {

void CheckTimeSliceIntegrity() {}

}  // namespace modNewTimeSliceTIMES

namespace timeslices {

std::optional<GlobalTimeSliceOrder> ShowEditGlobalTSOrder() { return std::nullopt; }
void ShowExportTimeSliceSettings() {}

}  // namespace timeslices
