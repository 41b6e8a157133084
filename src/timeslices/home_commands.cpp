#include "timeslices/home_commands.h"

namespace modNewTimeSliceTIMES {

void CheckTimeSliceIntegrity() {}
bool CheckTSNameAtSameLevelInEveryRegion(bool writeToLog, std::string& offendingNames) { return false; }
void DeleteSuperfluousGlobalRegionTimeSlices() {}
void GenerateGlobalRegionTimeSlicesFromRegionTimeSlices() {}

}  // namespace modNewTimeSliceTIMES

namespace timeslices {

std::optional<GlobalTimeSliceOrder> ShowEditGlobalTSOrder() { return std::nullopt; }
void ShowExportTimeSliceSettings() {}

}  // namespace timeslices
