#pragma once
// The data rows that make a trade process: its trade links (TOP_IRE rows, one per export region,
// import region and pair of commodity names), its primary commodity group in each region
// (PRC_ACTUNT rows) and its capacity-to-activity factor there (PRC_CAPACT rows), all rows of
// tblTIDData; and the text form of a trade link.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/recordset.h"

namespace modTradeProcessTIMES {

// A tblTIDData row with the fields a trade process writes.
struct TidDataRow {
  std::string scenario;
  std::string region;
  std::string region2;
  std::string parameter;
  std::array<std::string, 6> items;  // Item1 .. Item6
  double value = 1;
  std::string libraryOperator = "N";
  bool hasComment = false;
};

// One trade link: from the export region, where the commodity is named `exportCommodity`, to the
// import region, where it is named `importCommodity`.
struct TradeLink {
  std::string exportRegion;
  std::string importRegion;
  std::string exportCommodity;
  std::string importCommodity;
};

// The TOP_IRE row of the link in the scenario: Region the export region, Region2 the import region,
// Item1 the process, Item2 the export commodity, Item6 the import commodity, "-" elsewhere.
TidDataRow TopIreRow(std::string_view scenario, std::string_view process, const TradeLink& link);

// The PRC_ACTUNT row of the process in one region: Item3 the primary commodity group (a commodity or
// a commodity type such as "NRG"), Region2 and the other items "-".
TidDataRow PrcActuntRow(std::string_view scenario, std::string_view process, std::string_view region,
                        std::string_view primaryCommodityGroup);

// The PRC_CAPACT row of the process in one region, holding the factor; Region2 and the other
// items "-".
TidDataRow PrcCapactRow(std::string_view scenario, std::string_view process, std::string_view region, double value);

// Seeks the row of that key (Region, Region2, Item1 .. Item6, ScenarioName, Parameter) in `data`, a
// table recordset of tblTIDData on its primary key: true when found, and the row is current.
bool SeekTidDataRow(dao::Recordset& data, const TidDataRow& row);

// Adds the row through `data`, a table recordset of tblTIDData on its primary key, unless a row of
// that key is there already: false when it was. Any other failure reaches the caller.
bool AddTidDataRowUnlessPresent(dao::Recordset& data, const TidDataRow& row);

// "<export region>!<import region>!<export commodity>!<import commodity>!"; names hold no "!".
std::string TradeLinkKey(const TradeLink& link);

// The key split on "!": for a link's key five parts, the last empty.
std::vector<std::string> SplitTradeLinkKey(std::string_view key);

// The link of a key, or nothing when the key does not have that form.
std::optional<TradeLink> TradeLinkFromKey(std::string_view key);

}  // namespace modTradeProcessTIMES
