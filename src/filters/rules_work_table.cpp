/*
 * Resolves items filters into rows of region, filter and process in a work table.
 * PopulateTblRulesTemp drives the run in one transaction: it prepares the commodity tables,
 * empties the target and then takes the filters one by one. For each filter an included and an
 * excluded query are built, and a merge over their common sort order subtracts the second from the
 * first. A failure at one filter is thrown up to PopulateTblRulesTemp, which abandons the whole
 * run.
 */
#include "filters/rules_work_table.h"

#include <exception>

#include "core/error_text.h"
#include "filters/items_filter_evaluation.h"
#include "filters/sorted_key_merge.h"
#include "platform/dao/db_error.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"

namespace modRatRule {

namespace {

constexpr const char* kCaption = "Please wait: Processing Items Filters re generation of RULES DDSs";

using modItemsFilterManagement::ItemsFilterLists;
using modItemsFilterManagement::kRulesMode;

// The filters to resolve, in key order.
std::vector<std::string> FiltersToResolve(dao::Database& db, bool all, const std::vector<std::string>& names) {
  // BindInList fills `params` while the text is being written, so both must reach the reader
  // together. The name list is not empty when it is used, because the caller sets `all` for an
  // empty one.
  dao::Params params;
  std::string sql = "SELECT Item FROM tblItemsFilters";
  if (!all) sql += " WHERE Item IN (" + dao::BindInList(names, params) + ")";
  std::vector<std::string> filters;
  for (dao::Reader rows = db.OpenReader(sql + " ORDER BY Region, Item", params); rows.Next();)
    filters.emplace_back(rows.GetText(0));
  return filters;
}

void RebuildCommodityTables(ui::Prompt& prompt, dao::Database& db, const ItemsFilterLists& lists,
                            const std::vector<std::string>& item3) {
  // Both tables are emptied before either is filled, so rows built for other regions or scenarios
  // cannot enter the filter queries.
  db.Execute("DELETE FROM tblInputCommoditiesTemp");
  db.Execute("DELETE FROM tblOutputCommoditiesTemp");
  modItemsFilterManagement::BuildTblInputOrOutputCommoditiesTemp(prompt, db, kRulesMode, true, lists, item3);
  modItemsFilterManagement::BuildTblInputOrOutputCommoditiesTemp(prompt, db, kRulesMode, false, lists, item3);
}

// Writes the processes of the filter: its included rows less those of the same region and process
// that its excluded criteria select.
void ResolveFilter(ui::Prompt& prompt, dao::Database& db, bool newGroup, const std::string& filter,
                   const ItemsFilterLists& lists, dao::Statement& insert) {
  bool ok = true;
  const dao::BoundSql included =
      modItemsFilterManagement::BuildItemsFilterUnionSQL(prompt, db, newGroup, kRulesMode, filter, true, lists, ok);
  dao::BoundSql excluded;
  if (ok)
    excluded =
        modItemsFilterManagement::BuildItemsFilterUnionSQL(prompt, db, newGroup, kRulesMode, filter, false, lists, ok);
  // The builder reports failure through `ok`, and the excluded query is not tried after a failed
  // included one. Throwing, rather than skipping the filter, keeps a partly resolved table from
  // being committed.
  if (!ok) throw dao::DbError(dao::err::kSyntaxError, "The query of items filter " + filter + " cannot be built");
  if (included.text.empty()) return;  // a grid without cells selects nothing

  // The pairs are held here until the block below has closed its readers; only then do the inserts
  // start. The order is turned round, as the queries give the process in column 0 and the region
  // in column 1.
  std::vector<std::pair<std::string, std::string>> kept;  // region, process
  {
    dao::Reader rows = db.OpenReader(included.text, included.params);
    const auto keep = [&](const dao::Reader& row, bool matched) {
      if (!matched) kept.emplace_back(std::string(row.GetText(1)), std::string(row.GetText(0)));
    };
    // Without an excluded query there is nothing to compare, so each included row is kept.
    if (excluded.text.empty()) {
      while (rows.Next()) keep(rows, false);
    } else {
      dao::Reader others = db.OpenReader(excluded.text, excluded.params);
      // The key {1, 0} means region, then process, and both queries must be sorted that way.
      // Included rows (R1, A), (R1, B), (R2, B) less the excluded row (R1, B) leave (R1, A) and
      // (R2, B): an exclusion counts only in its own region.
      filters::MergeOnSortedKey(rows, {1, 0}, others, {1, 0}, keep);
    }
  }
  for (const auto& [region, process] : kept) {
    insert.BindText(1, region);
    insert.BindText(2, filter);
    insert.BindText(3, process);
    insert.Run();
  }
}

}  // namespace

bool PopulateTblRulesTemp(ui::Prompt& prompt, dao::Database& db, bool newGroup, std::string_view workTable,
                          const std::vector<std::string>& regions, const std::vector<std::string>& scenarios,
                          const std::vector<std::string>& filters, core::Progress* progress,
                          const std::vector<std::string>& item3) {
  try {
    // Named filters are honoured for tblRulesTemp only. For another table even a single name
    // resolves the full set, and the commodity tables are then rebuilt in full as well.
    const bool all = filters.empty() || !dao::EqualsNoCase(workTable, "tblRulesTemp");
    const ItemsFilterLists lists{regions, scenarios, {}};
    if (progress) progress->Show(kCaption, -1);
    dao::TransactionGuard transaction(db);
    if (!all && filters.size() == 1)
      modItemsFilterManagement::BuildTblInputAndOrCommoditiesTempIfNeededForCurrentFilter(prompt, db, kRulesMode,
                                                                                          filters.front(), lists);
    else
      RebuildCommodityTables(prompt, db, lists, item3);

    // A table name cannot be bound as a parameter, so it is quoted into the statement text.
    const std::string table = dao::QuoteIdent(workTable);
    // Runs inside the transaction, so a failure further on brings the former rows back.
    db.Execute("DELETE FROM " + table);
    dao::Statement insert = db.Prepare("INSERT INTO " + table + " (Region, TechFilter, Technology) VALUES (?, ?, ?)");
    int count = 0;
    for (const std::string& filter : FiltersToResolve(db, all, filters)) {
      // The count stands first in the condition so that it rises even without `progress`. With 25
      // filters the message appears at the 10th and the 20th.
      if (++count % 10 == 0 && progress)
        progress->Show(std::string(kCaption) + "\nNo. of Items Filters processed so far = " + std::to_string(count), -1);
      ResolveFilter(prompt, db, newGroup, filter, lists, insert);
    }
    transaction.Commit();
    return true;
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt, "Unexpected error in modRatRule::PopulateTblRulesTemp - Error No. " +
                                  std::to_string(info.number) + " " + info.description + ". Please contact Veltrane!");
    return false;
  }
}

}  // namespace modRatRule
