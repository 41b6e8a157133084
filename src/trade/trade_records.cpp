/*
 * Builds the tblTIDData rows of a trade process, stores them without duplicates, and converts
 * trade links to and from text. The row builders only fill a TidDataRow;
 * AddTidDataRowUnlessPresent seeks its key first and writes the row when absent. TradeLinkKey and
 * TradeLinkFromKey undo each other as long as no name holds "!".
 */
#include "trade/trade_records.h"

#include "core/text_helpers.h"
#include "platform/dao/db_error.h"

namespace modTradeProcessTIMES {

std::vector<std::string> SplitTradeLinkKey(std::string_view key) { return modUtilities::SplitAt(key, '!'); }

TidDataRow TopIreRow(std::string_view scenario, std::string_view process, const TradeLink& link) {
  TidDataRow row;
  row.scenario = scenario;
  row.region = link.exportRegion;
  row.region2 = link.importRegion;
  row.parameter = "TOP_IRE";
  row.items = {std::string(process), link.exportCommodity, "-", "-", "-", link.importCommodity};
  return row;
}

TidDataRow PrcActuntRow(std::string_view scenario, std::string_view process, std::string_view region,
                        std::string_view primaryCommodityGroup) {
  TidDataRow row;
  row.scenario = scenario;
  row.region = region;
  row.region2 = "-";
  row.parameter = "PRC_ACTUNT";
  // `value`, `libraryOperator` and `hasComment` keep their defaults of 1, "N" and false here.
  row.items = {std::string(process), "-", std::string(primaryCommodityGroup), "-", "-", "-"};
  return row;
}

TidDataRow PrcCapactRow(std::string_view scenario, std::string_view process, std::string_view region, double value) {
  TidDataRow row;
  row.scenario = scenario;
  row.region = region;
  row.region2 = "-";
  row.parameter = "PRC_CAPACT";
  row.items = {std::string(process), "-", "-", "-", "-", "-"};
  row.value = value;
  return row;
}

bool SeekTidDataRow(dao::Recordset& data, const TidDataRow& row) {
  std::vector<dao::Value> key = {dao::Value(row.region), dao::Value(row.region2)};
  for (const std::string& item : row.items) key.emplace_back(item);
  // Seek matches values by position, so the scenario and the parameter must follow the items, as
  // in the primary key.
  key.emplace_back(row.scenario);
  key.emplace_back(row.parameter);
  data.Seek("=", key);
  return !data.NoMatch();
}

bool AddTidDataRowUnlessPresent(dao::Recordset& data, const TidDataRow& row) {
  if (SeekTidDataRow(data, row)) return false;

  data.AddNew();
  data.Set("Region", dao::Value(row.region));
  data.Set("Region2", dao::Value(row.region2));
  for (size_t i = 0; i < row.items.size(); ++i) data.Set("Item" + std::to_string(i + 1), dao::Value(row.items[i]));
  data.Set("ScenarioName", dao::Value(row.scenario));
  data.Set("Parameter", dao::Value(row.parameter));
  data.Set("LibraryOperator", dao::Value(row.libraryOperator));
  data.Set("HasComment", dao::Value(row.hasComment));
  data.Set("Value", dao::Value(row.value));
  try {
    // A row with the same key can still appear between the seek and this call; the duplicate-key
    // error then counts as already present.
    data.Update();
  } catch (const dao::DbError& error) {
    // The pending new row is dropped before either exit, so the recordset is not left in the
    // middle of an add.
    data.CancelUpdate();
    if (error.Number() != dao::err::kDuplicateKey) throw;
    return false;
  }
  return true;
}

std::string TradeLinkKey(const TradeLink& link) {
  return link.exportRegion + "!" + link.importRegion + "!" + link.exportCommodity + "!" + link.importCommodity + "!";
}

std::optional<TradeLink> TradeLinkFromKey(std::string_view key) {
  const std::vector<std::string> parts = SplitTradeLinkKey(key);
  // "R1!R2!COAL!GAS!" splits into four names and an empty fifth part; without the closing mark
  // there are only four parts, and the key is refused.
  if (parts.size() != 5 || !parts[4].empty()) return std::nullopt;
  return TradeLink{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace modTradeProcessTIMES
