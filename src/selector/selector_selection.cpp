// The selection of a selector as the grids read it, and its register of edited keys.
#include "core/quoted_sql_list.h"
#include "platform/dao/database.h"
#include "selector/selector_state.h"

namespace selector {

namespace {

// "?,?" for the items of one region's collection (element 0 is the region), bound in order.
std::string ItemMarks(const std::vector<std::string>& regionItems, dao::Params& params) {
  // Marks and values are added together, which keeps them in step; whatever stands earlier in the
  // SQL must already be in params.
  std::string marks;
  for (size_t i = 1; i < regionItems.size(); ++i) {
    marks += i == 1 ? "?" : ",?";
    params.emplace_back(regionItems[i]);
  }
  return marks;
}

}  // namespace

std::vector<std::string>& SelectorState::GetOrAddRegionCollection(const std::string& region) {
  // Both collections are extended together, so each region with a collection made here is also
  // listed once in the selected regions. The new collection starts with the region itself, because
  // readers take element 0 as the region and the items from element 1.
  if (!mcolRegionItemsSelected.Contains(region)) {
    mcolRegionItemsSelected.Add(region, {region});
    mcolRegionsSelected.AddUnkeyed(region);
  }
  // The caller gets the stored collection itself, so items appended to it become part of the
  // selection.
  return mcolRegionItemsSelected.Item(region);
}

dao::BoundSql SelectorState::BuildSelectedItemsInList(const std::string& itemPos) const {
  dao::BoundSql condition;
  // The count decides here, not the collections, so it has to be kept up to date with them.
  if (miNumItemsSelected == 0) {
    condition.text = IsOnParameterTab() ? "TID = False AND False" : "False";
    return condition;
  }
  if (mcolRegionItemsSelected.Empty()) return condition;
  // The parameter and TIMES trade branches use the first region's collection alone and write no
  // region condition.
  const std::vector<std::string>& first = mcolRegionItemsSelected.At(0);
  if (IsOnParameterTab()) {
    condition.text = "Parameter IN (" + ItemMarks(first, condition.params);
  } else if (IsOnTradeTab() && TimesFamily()) {
    condition.text = "Item" + m_s1 + " IN (" + ItemMarks(first, condition.params);
  } else {
    // Outside the TIMES family the trade tab uses Item1 whatever position is given; an empty
    // position gives the bare "Item" column on every tab that reaches this branch.
    const std::string column = IsOnTradeTab() && !itemPos.empty() ? "Item1" : "Item" + itemPos;
    for (const auto& entry : mcolRegionItemsSelected) {
      // Region R1 with A and B and region R2 with C, at position 1, give "((Region=?AND (Item1 IN
      // (?,?)))OR(Region=?AND (Item1 IN (?))))" with R1, A, B, R2, C bound. The extra bracket
      // opened for the first region holds the ORs together when the caller adds further AND terms.
      condition.text += condition.text.empty() ? "(" : "OR";
      condition.text += "(Region=?AND (" + column + " IN (";
      condition.params.emplace_back(entry.item.front());
      condition.text += ItemMarks(entry.item, condition.params) + ")))";
    }
  }
  // Closes the IN list in the first two branches and the enclosing bracket in the per-region one.
  condition.text += ")";
  return condition;
}

std::string SelectorState::BuildCommaStringFromItemsInOneRegionsCollection(
    const std::vector<std::string>& regionItems) {
  // A collection with only its region has no items to list, and an empty one has no element to
  // skip.
  if (regionItems.size() < 2) return "";
  return ListUtils::BuildQuotedSqlList(std::span(regionItems).subspan(1));
}

std::string SelectorState::BuildCommaStringFromRegionsInCollections() const {
  std::vector<std::string> regions;
  for (const auto& entry : mcolRegionItemsSelected) regions.push_back(entry.item.front());
  return ListUtils::BuildQuotedSqlList(regions);
}

void SelectorState::RegisterRegionItemModifiedDirty(const std::string& strItemRegion, const std::string& editScenario) {
  if (editScenario == "BASE") return;
  if (!mcolRegionItemsModifiedDirty.Contains(strItemRegion))
    mcolRegionItemsModifiedDirty.Add(strItemRegion, strItemRegion);
}

void SelectorState::GetFlagsSelORandAND(dao::Database& db, const std::string& scenario, std::int32_t& lFlagsSelOR,
                                        std::int32_t& lFlagsSelAND) const {
  // The start values are neutral: 0 adds no bit to an OR, and 2147483647 has all 31 lower bits
  // set, so it removes none of them from an AND. Items with flags 6 and 3 give OR 7, the bits that
  // some item has, and AND 2, the bits that all have.
  lFlagsSelOR = 0;
  lFlagsSelAND = 2147483647;
  std::string sql = "SELECT GroupFlags FROM tblSETS ";
  dao::Params params;
  if (scenario == "BASE") {
    sql += "WHERE ScenarioName = 'BASE' ";
  } else {
    sql += "WHERE (ScenarioName = 'BASE' OR ScenarioName = ?) ";
    params.emplace_back(scenario);
  }
  // The condition with the bare "Item" column is used because tblSETS has no numbered item
  // columns. Its values are bound after the scenario, as its text follows the scenario condition.
  const dao::BoundSql& selection = msSQLRegionItemsWithoutSpecificItemNumber;
  if (!selection.text.empty()) {
    sql += "AND " + selection.text;
    params.insert(params.end(), selection.params.begin(), selection.params.end());
  }
  for (dao::Reader rows = db.OpenReader(sql, params); rows.Next();) {
    const auto flags = static_cast<std::int32_t>(rows.GetLong(0));
    lFlagsSelOR |= flags;
    lFlagsSelAND &= flags;
  }
}

int SelectorState::ParameterSheetViewForSelection(dao::Database& db) const {
  const dao::BoundSql& selection = msSQLRegionItemsForSpreadRecordSource;
  const std::string table = Component() == "P" ? "tblParamData" : "tblParamResults";
  bool timeSeries = false;
  bool timeIndependent = false;
  // The stored condition follows WHERE directly, so it must have been built before this call.
  // DISTINCT keeps the result to a few rows however many parameters are selected.
  for (dao::Reader rows = db.OpenReader("SELECT DISTINCT TID FROM " + table + " WHERE " + selection.text,
                                        selection.params);
       rows.Next();) {
    // A Null in TID counts for neither kind.
    if (rows.IsNull(0)) continue;
    (rows.Get(0).ToBool() ? timeIndependent : timeSeries) = true;
  }
  if (timeSeries && timeIndependent) return kBothGrids;
  // A selection that matches no rows also ends here, with the time-independent grid only.
  return timeSeries ? kTimeSeriesGridOnly : kTimeIndependentGridOnly;
}

}  // namespace selector
