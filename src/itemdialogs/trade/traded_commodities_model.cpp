/*
 * Keeps the grid's rows in a vector that is addressed from row 1, where a row with an empty name
 * counts as free. Appending finds its start by counting the filled rows, so it relies on the list
 * having no gaps. Removal keeps to this by rebuilding the list from the rows that remain, and
 * loading clears the list before it appends what the database gives.
 */
#include "itemdialogs/trade/traded_commodities_model.h"

#include <algorithm>
#include <iterator>

#include "database/model_family.h"
#include "platform/dao/recordset.h"
#include "trade/trade_attributes.h"

namespace trade {

namespace {

const TradedCommodity kEmptyRow;

}  // namespace

// The reference stays valid for the shared empty row, but one into the list can be invalidated
// when the list grows.
const TradedCommodity& TradedCommoditiesModel::Row(int row) const {
  return row >= 1 && row <= RowCount() ? rows_[static_cast<size_t>(row - 1)] : kEmptyRow;
}

// `row` must be at least 1. A row past the end lengthens the list: row 61 of a list of 60 makes it
// 61 long.
TradedCommodity& TradedCommoditiesModel::At(int row) {
  if (row > RowCount()) rows_.resize(static_cast<size_t>(row));
  return rows_[static_cast<size_t>(row - 1)];
}

int TradedCommoditiesModel::RowOf(const std::string& commodity) const {
  for (int row = 1; row <= RowCount(); ++row)
    if (Row(row).name == commodity) return row;
  return 0;
}

std::vector<TradedCommodity> TradedCommoditiesModel::Filled() const {
  std::vector<TradedCommodity> filled;
  std::copy_if(rows_.begin(), rows_.end(), std::back_inserter(filled), [](const auto& row) { return !row.name.empty(); });
  return filled;
}

std::vector<std::string> TradedCommoditiesModel::FilledNames() const {
  std::vector<std::string> names;
  for (const TradedCommodity& row : Filled()) names.push_back(row.name);
  return names;
}

void TradedCommoditiesModel::Clear() { rows_.assign(kShownRows, TradedCommodity{}); }

void TradedCommoditiesModel::Append(const std::vector<TradedCommodity>& commodities) {
  // With three filled rows the first commodity goes to row 4.
  int row = static_cast<int>(Filled().size());
  for (const TradedCommodity& commodity : commodities) At(++row) = commodity;
}

void TradedCommoditiesModel::RemoveRows(const std::vector<int>& rows) {
  // The rows are emptied before any of them moves, so the numbers all refer to the list as the
  // caller saw it: removing rows 2 and 3 of A, B, C, D leaves A and D in rows 1 and 2. The range
  // test keeps At from growing the list.
  for (int row : rows)
    if (row >= 1 && row <= RowCount()) At(row) = TradedCommodity{};
  const std::vector<TradedCommodity> kept = Filled();
  Clear();
  Append(kept);
}

void TradedCommoditiesModel::SetSpecified(int row, bool specified) {
  if (row >= 1 && row <= RowCount()) At(row).specified = specified;
}

void TradedCommoditiesModel::SetMaster(int row, bool master) {
  if (row >= 1 && row <= RowCount()) At(row).master = master;
}

void TradedCommoditiesModel::LoadTradedCommoditiesFromTOPIREs(dao::Database& db, const std::string& scenario,
                                                              const std::string& process) {
  Clear();
  dao::Recordset commodities = db.OpenDynaset(GetRegionCommoditiesSql(), {dao::Value(scenario)});
  dao::Recordset typeSets = db.OpenSnapshot(modMARKAL_TIMES::GetCommodityTypeGroupsSql());
  // A recordset at its beginning and its end at once is empty; without type sets each commodity
  // gets an empty type.
  const bool typed = !(typeSets.Bof() && typeSets.Eof());
  std::vector<TradedCommodity> loaded;
  for (auto name = db.OpenReader("SELECT DISTINCT Item2 FROM tblTIDData WHERE (Item1 = ?) AND (Parameter = 'TOP_IRE') "
                                 "AND (Item6 = Item2) AND (ScenarioName = ?) ORDER BY Item2",
                                 {dao::Value(process), dao::Value(scenario)});
       name.Next();) {
    const std::string commodity = name.Get(0).ToText();
    // A commodity can have rows in several regions; the first match in the query's order supplies
    // both the description and the flags for the type.
    commodities.FindFirst("Item = ?", {dao::Value(commodity)});
    if (commodities.NoMatch()) continue;
    const std::string type =
        typed ? modMARKAL_TIMES::GetCommodityTypeFromGroupFlags(commodities.Get("GroupFlags").ToInt32(), typeSets) : "";
    loaded.push_back({commodity, commodities.Get("Description").TextOr(), type, true, false});
  }
  Append(loaded);
}

}  // namespace trade
