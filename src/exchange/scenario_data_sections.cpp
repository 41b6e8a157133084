#include "exchange/scenario_data_sections.h"

#include "exchange/scenario_header_reader.h"

namespace ListUtils {

int ProcessScenarioItemsInfo(exchange::ImportRun& run, std::string_view activity, std::string& currentRegion,
                             bool& fatal) {
  return SkipScenarioSection(run, activity, "*** ITEMS ***", currentRegion, fatal);
}

int ProcessScenarioTSDataInfo(exchange::ImportRun& run, std::string_view activity, std::string& currentRegion,
                              bool& fatal) {
  return SkipScenarioSection(run, activity, "*** TS DATA ***", currentRegion, fatal);
}

int ProcessScenarioTIDDataInfo(exchange::ImportRun& run, std::string_view activity, std::string& currentRegion,
                               bool& fatal) {
  return SkipScenarioSection(run, activity, "*** TID DATA ***", currentRegion, fatal);
}

int ProcessScenarioTSTradeInfo(exchange::ImportRun& run, std::string_view activity, std::string& currentRegion,
                               bool& fatal) {
  return SkipScenarioSection(run, activity, "*** TS TRADE ***", currentRegion, fatal);
}

int ProcessScenarioTIDTradeInfo(exchange::ImportRun& run, std::string_view activity, std::string& currentRegion,
                                bool& fatal) {
  return SkipScenarioSection(run, activity, "*** TID TRADE ***", currentRegion, fatal);
}

}  // namespace ListUtils
