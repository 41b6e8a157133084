/*
 * Tests a deletion in a fixed order and returns the text for the first test that refuses it. The
 * row's scenario comes first, then a branch for the deleted scenario that ends the testing, then
 * the commodity group and library tests. The last test, reached only while BASE is edited, gathers
 * the scenarios that declare the item and searches each region for data rows of others.
 */
#include "items/deletion_checks.h"

#include <vector>

#include "core/reported_failure.h"
#include "items/item_deletion_texts.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"
#include "scenarios/item_deletion.h"
#include "selector/true_commodity_group.h"
#include "trade/trade_services.h"

namespace items {

namespace {

// BASE and the scenarios other than BASE that declare the item (in the region, or in any region
// for a trade process).
std::vector<std::string> DeclaringScenarios(dao::Database& db, const DeletionCandidate& candidate) {
  // BASE is listed whether or not it declares the item. Without a region a scenario can come up
  // several times, which does no harm in the NOT IN list this ends up in.
  std::vector<std::string> scenarios{"BASE"};
  std::string sql = "SELECT ScenarioName FROM tblSETS WHERE (ScenarioName <> 'BASE') AND (Item = ?)";
  dao::Params params{dao::Value(candidate.item)};
  if (!candidate.region.empty()) {
    sql += " AND (Region = ?)";
    params.emplace_back(candidate.region);
  }
  for (dao::Reader rows = db.OpenReader(sql, params); rows.Next();) scenarios.push_back(rows.Get(0).ToText());
  return scenarios;
}

// The scenarios outside `declaring` and _DELETED whose data rows of the region name the item.
std::vector<std::string> UndeclaredDataScenarios(dao::Database& db, const std::string& item, const std::string& region,
                                                 std::vector<std::string> declaring) {
  // The list is taken by value, so this addition does not reach the caller, who reuses the list
  // for the next region.
  declaring.push_back(ListUtils::kDeletedScenario);
  const ListUtils::BoundCondition positions = ListUtils::BuildItemPositionWhereClause(item, region);
  dao::Params params;
  std::string sql;
  for (const char* table : {"tblTDATA", "tblTIDDATA"}) {
    const std::string t(table);
    if (!sql.empty()) sql += " UNION ";
    sql += "SELECT DISTINCT ScenarioName FROM " + t + " INNER JOIN tblParamData ON " + t +
           ".Parameter = tblParamData.Parameter WHERE (ScenarioName NOT IN (" + dao::BindInList(declaring, params) +
           ")) AND " + positions.text;
    // The position condition stands in both halves of the UNION, so its values are added once per
    // table, after that table's scenario names. With three names and two position values, 2 x (3 +
    // 2) = 10 values are bound.
    params.insert(params.end(), positions.params.begin(), positions.params.end());
  }
  // Sorts the whole UNION, which has already merged a scenario found in both tables into one row.
  sql += " ORDER BY ScenarioName";
  std::vector<std::string> scenarios;
  for (dao::Reader rows = db.OpenReader(sql, params); rows.Next();) scenarios.push_back(rows.Get(0).ToText());
  return scenarios;
}

bool IsLibraryInputOutput(dao::Database& db, const DeletionCandidate& candidate) {
  // Selects a constant, so a non-empty result means only that a matching row exists.
  return !db.Scalar("SELECT 1 FROM tblMapLibraryTechnologyParametersToDatabase WHERE (Item2 = ?) AND (Region = ?)",
                    {dao::Value(candidate.item), dao::Value(candidate.region)})
              .IsNullOrEmpty();
}

}  // namespace

std::optional<std::string> CannotDeleteReason(ui::Prompt& prompt, dao::Database& db, const selector::SelectorState& tab,
                                              const DeletionCandidate& candidate, const std::string& editScenario) {
  const std::string& desc = tab.ComponentDescription();
  const std::string& item = candidate.item;
  const std::string& region = candidate.region;
  if (!dao::EqualsNoCase(candidate.rowScenario, editScenario))
    return ForeignRowReason(item, region, candidate.rowScenario, editScenario);
  if (dao::EqualsNoCase(candidate.rowScenario, ListUtils::kDeletedScenario)) {
    // For a row of the deleted scenario only its use by cases counts; the tests below are skipped.
    if (ListUtils::IsItemUsedOnlyByCases(db, ListUtils::kDeletedScenario, item, region))
      return OnlineResultsReason(desc, item, region, candidate.description);
    return std::nullopt;
  }
  if (tab.IsOnCommGroupTab() && !selector::IsTrueCommodityGroup(db, region, item, candidate.rowScenario))
    return CommGroupReason(item, region, candidate.description, editScenario);
  // The tab tests stand before the query, which therefore runs only where its answer matters.
  if (!tab.TimesFamily() && !tab.IsOnTechnologyTab() && !tab.IsOnTradeTab() && IsLibraryInputOutput(db, candidate))
    return LibraryInputOutputReason(desc, item, region, candidate.description, editScenario);
  if (!dao::EqualsNoCase(editScenario, "BASE")) return std::nullopt;

  const std::vector<std::string> declaring = DeclaringScenarios(db, candidate);
  std::vector<std::string> regions{region};
  // A trade process has no region of its own here, so the empty entry gives way to the regions
  // looked up for it.
  if (region.empty()) {
    regions.clear();
    // A failed lookup must not pass for "no regions", which would let the deletion through.
    // ReportedFailure makes InOneTransaction roll back without a second message.
    if (!modTradeProcessTIMES::GetRegionsForTradeProcessItem(prompt, db, editScenario, item, regions))
      throw core::ReportedFailure();
  }
  // Stops at the first region with such rows, so the reason names that region alone.
  for (const std::string& dataRegion : regions) {
    const std::vector<std::string> scenarios = UndeclaredDataScenarios(db, item, dataRegion, declaring);
    if (!scenarios.empty())
      return OtherScenariosDataReason(desc, item, region, candidate.description, dataRegion, scenarios);
  }
  return std::nullopt;
}

}  // namespace items
