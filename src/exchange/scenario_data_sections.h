#pragma once
// The readers of the ITEMS, data and trade sections of a scenario file. They start after their
// section's keyword line and give the index of the keyword line that ends the section (N + 1 at
// the end of the file or after a cancel), with `currentRegion` taken from that line.
// For now each reads over its section as an unselected section is read over, and logs how many
// records it passed; the item and data readers take their place here.

#include <string>
#include <string_view>

#include "exchange/import_run.h"

namespace ListUtils {

int ProcessScenarioItemsInfo(exchange::ImportRun& run, std::string_view activity, std::string& currentRegion,
                             bool& fatal);
int ProcessScenarioTSDataInfo(exchange::ImportRun& run, std::string_view activity, std::string& currentRegion,
                              bool& fatal);
int ProcessScenarioTIDDataInfo(exchange::ImportRun& run, std::string_view activity, std::string& currentRegion,
                               bool& fatal);
int ProcessScenarioTSTradeInfo(exchange::ImportRun& run, std::string_view activity, std::string& currentRegion,
                               bool& fatal);
int ProcessScenarioTIDTradeInfo(exchange::ImportRun& run, std::string_view activity, std::string& currentRegion,
                                bool& fatal);

}  // namespace ListUtils
