#pragma once
// What the data-dictionary writers need to know besides the rows they read: the item-name width,
// the tuple width of every parameter, the data years, the texts of empty values, the family and
// the database's capabilities. Taken once per run, so that the layouts depend on nothing else.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/settings.h"
#include "database/fixed_labels.h"
#include "database/open_model.h"
#include "platform/dao/keyed_collection.h"

namespace runs {

struct DdContext {
  bool timesFamily = true;
  int itemNameWidth = 16;                              // w
  dao::KeyedCollection<std::int16_t> parameterWidths;  // W of each data parameter; 0 without index
  std::vector<std::int32_t> dataYears;                 // the T<year> columns of tblTDATA, in order
  core::NullMappings nullTexts;
  bool ieColumn = false;  // time-series rows carry an I/E option code
  bool biTradeTabAware = false;
  bool flexTSLAware = false;
  bool ruleAware = false;      // the database has rule-based constraints (RATRULEAware)
  bool isGlobalParam = false;  // tblParamData has the field IsGlobalParam
  std::int32_t srcencpSetFlag = 1;             // the set word bit that keeps an item out of TCH
  std::int32_t ruleConstraintSetFlag = 8192;   // the set word bit of a rule-based constraint
  std::vector<std::string> externalRegions;    // in region-name order
  std::string currency;                        // the money unit (the first of MONY): a template's CUR
  // The units of items by region, item and unit component (tblITEMSUNITS): a template's U: tokens.
  std::unordered_map<std::string, std::string> itemUnits;
  // The parameters whose template's IO token takes its direction from the topology.
  std::vector<std::string> directedParameters;
  database::FixedLabels fixedLabels;  // of the sets whose members TIMES fixes

  // The unit of the item in the region for the unit component; "" when it has none.
  std::string_view ItemUnit(std::string_view region, std::string_view item, std::string_view unitComponent) const;
};

// The key of the maps above: the names in upper case joined by a separator that no name holds.
std::string DdFactKey(std::string_view a, std::string_view b, std::string_view c);
// The same, built in `key`, whose storage is reused.
void AssignDdFactKey(std::string& key, std::string_view a, std::string_view b, std::string_view c);

// The context of the open model in the settings' family, its empty values written as the settings'
// null mappings say.
DdContext DdContextOf(const database::OpenModel& model, const core::Settings& settings);

// Called by a section writer every so many rows; false asks it to stop where it is.
using DdProgress = std::function<bool()>;

}  // namespace runs
