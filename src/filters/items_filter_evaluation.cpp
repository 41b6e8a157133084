/*
 * Turns the stored criteria cells of a named filter into bound SQL and, when the filter also
 * excludes, into rows of a work table. BuildItemsFilterListSQL drives the whole path: refill the
 * commodity tables, build the included union, build the excluded union, then subtract the second
 * from the first. Each union is put together from up to four SELECTs made by PartSelect. The
 * returned queries can read shared work tables, so they must run before another evaluation refills
 * those tables.
 */
#include "filters/items_filter_evaluation.h"

#include <exception>
#include <tuple>

#include "core/error_text.h"
#include "filters/filter_failure.h"
#include "filters/items_filter_cells.h"
#include "filters/sorted_key_merge.h"
#include "platform/dao/db_error.h"
#include "platform/dao/recordset.h"

namespace modItemsFilterManagement {

namespace {

using modRatRule::kItemsFilterRegion;

// Text and parameters are appended together because markers are bound by position: the n-th
// parameter belongs to the n-th question mark of the whole text.
void Append(dao::BoundSql& sql, std::string_view text, const dao::Params& params = {}) {
  sql.text += text;
  sql.params.insert(sql.params.end(), params.begin(), params.end());
}

std::string InList(const std::vector<std::string>& names, dao::Params& params) {
  return "IN (" + dao::BindInList(names, params) + ")";
}

bool ByCase(int mode) { return mode == kCaseList || mode == kCaseKeys; }

const char* MembershipTable(int mode) { return ByCase(mode) ? "tblCasesItems" : "tblSETS"; }

// The column list must be the same for all SELECTs of one union, so it depends on the mode alone.
// In modes 1 and 2 DISTINCT still leaves several rows for a process whose memberships differ in
// owner name or GroupFlags.
std::string SelectList(int mode) {
  switch (mode) {
    case kRulesMode: return "SELECT DISTINCT tblITEMS.Item AS Item, tblITEMS.Region AS Region ";
    case kScenarioList:
    case kCaseList: {
      const std::string m = MembershipTable(mode);
      const char* owner = mode == kCaseList ? "CaseName" : "ScenarioName";
      return "SELECT DISTINCT tblITEMS.Item AS Item, tblITEMS.Region AS Region, tblITEMS.Description AS Description, " +
             m + ".GroupFlags AS GroupFlags, " + m + "." + owner + " AS " + owner +
             ", tblITEMS.IsLibraryTechnology AS IsLibraryTechnology ";
    }
    default: return "SELECT DISTINCT tblITEMS.Item AS InnerItem, tblITEMS.Region AS InnerRegion ";
  }
}

// The order of modes 1 and 2 is a precondition of the merge in BuildSQLForIncludedMinusExcluded,
// which walks both sides by item, region and owner. A change of keys or collation here needs the
// same change in the reader's ORDER BY there.
std::string OrderOf(int mode) {
  switch (mode) {
    case kRulesMode: return " ORDER BY Region COLLATE NOCASE, Item COLLATE NOCASE";
    case kScenarioList: return " ORDER BY Item COLLATE NOCASE, Region COLLATE NOCASE, ScenarioName COLLATE NOCASE";
    case kCaseList: return " ORDER BY Item COLLATE NOCASE, Region COLLATE NOCASE, CaseName COLLATE NOCASE";
    default: return {};
  }
}

// One SELECT of the union: the processes passing `part` (0 to 3) of a grid.
dao::BoundSql PartSelect(int mode, int part, const dao::BoundSql& condition, const ItemsFilterLists& lists) {
  const std::string m = MembershipTable(mode);
  // The part number works as two bits: 1 asks for the input join and 2 for the output join, so
  // part 3 has both and part 0 neither.
  const bool input = part == 1 || part == 3, output = part == 2 || part == 3;
  const std::string membershipJoin = "tblITEMS INNER JOIN " + m + " ON (tblITEMS.Region = " + m +
                                     ".Region) AND (tblITEMS.Item = " + m + ".Item)";
  const std::string inputJoin =
      "INNER JOIN tblInputCommoditiesTemp AS INPCOM ON (tblITEMS.Region = INPCOM.Region) "
      "AND (tblITEMS.Item = INPCOM.Item1)";
  const std::string outputJoin =
      "INNER JOIN tblOutputCommoditiesTemp AS OUTCOM ON (tblITEMS.Region = OUTCOM.Region) "
      "AND (tblITEMS.Item = OUTCOM.Item1)";
  std::string from;
  if (input && output)
    from = "FROM ((" + membershipJoin + ") " + inputJoin + ") " + outputJoin + " ";
  else if (input || output)
    from = "FROM (" + membershipJoin + ") " + (input ? inputJoin : outputJoin) + " ";
  else
    from = "FROM " + membershipJoin + " ";

  dao::BoundSql select;
  Append(select, SelectList(mode) + from);
  dao::Params params;
  // The lists are bound in the order of their markers: regions, memberships, then the scenarios
  // again for each joined commodity table. In mode 1 with 2 regions, 3 scenarios and part 3 that
  // makes 2 + 3 + 3 + 3 = 11 parameters ahead of those of the condition.
  std::string where = "WHERE (tblITEMS.Component = 'T') AND (tblITEMS.Region " + InList(lists.regions, params) + ") ";
  where += ByCase(mode) ? "AND (" + m + ".CaseName " + InList(lists.cases, params) + ") "
                        : "AND (" + m + ".ScenarioName " + InList(lists.scenarios, params) + ") ";
  if (input) where += "AND (INPCOM.ScenarioName " + InList(lists.scenarios, params) + ") ";
  if (output) where += "AND (OUTCOM.ScenarioName " + InList(lists.scenarios, params) + ") ";
  Append(select, where + "AND ", params);
  Append(select, condition.text, condition.params);
  return select;
}

// The build only appends, so the old rows must go first or an earlier filter's commodities would
// still match. A failing DELETE throws to the caller's handler, while the build shows its own
// failure.
void RefillCommodityTable(ui::Prompt& prompt, dao::Database& db, int mode, bool isInput,
                          const ItemsFilterLists& lists) {
  db.Execute(isInput ? "DELETE FROM tblInputCommoditiesTemp" : "DELETE FROM tblOutputCommoditiesTemp");
  BuildTblInputOrOutputCommoditiesTemp(prompt, db, mode, isInput, lists);
}

const char* OwnerColumn(int mode) { return mode == kCaseList ? "CaseName" : "ScenarioName"; }

}  // namespace

void BuildTblInputOrOutputCommoditiesTemp(ui::Prompt& prompt, dao::Database& db, int mode, bool isInput,
                                          const ItemsFilterLists& lists, const std::vector<std::string>& item3) {
  try {
    dao::Params params;
    // The join to tblSETS gives a row per commodity membership, and DISTINCT folds rows that
    // differ only in columns not selected, such as the parameter. A commodity whose memberships
    // carry two different GroupFlags still gives two rows.
    std::string sql = std::string("INSERT INTO ") +
                      (isInput ? "tblInputCommoditiesTemp" : "tblOutputCommoditiesTemp") +
                      " (Region, Item1, Item2, ScenarioName, Description2, GroupFlags2) "
                      "SELECT DISTINCT tblTIDDATA.Region, tblTIDDATA.Item1, tblTIDDATA.Item2, tblTIDDATA.ScenarioName, "
                      "COALESCE(tblITEMS.Description, ''), tblSETS.GroupFlags "
                      "FROM ((tblTIDDATA INNER JOIN tblINPUT_OUTPUT_PARAMS "
                      "ON (tblTIDDATA.Parameter = tblINPUT_OUTPUT_PARAMS.Parameter)) "
                      "INNER JOIN tblITEMS ON (tblTIDDATA.Item2 = tblITEMS.Item) AND (tblTIDDATA.Region = tblITEMS.Region)) "
                      "INNER JOIN tblSETS ON (tblITEMS.Item = tblSETS.Item) AND (tblITEMS.Region = tblSETS.Region) "
                      "WHERE (tblINPUT_OUTPUT_PARAMS.InputParameter = ?) AND (tblINPUT_OUTPUT_PARAMS.TID = 1) "
                      "AND (tblTIDDATA.Region ";
    params.emplace_back(isInput);
    sql += InList(lists.regions, params) + ") ";
    if (mode == kRulesMode && !item3.empty()) sql += "AND (tblTIDDATA.Item3 " + InList(item3, params) + ") ";
    sql += "AND (tblTIDDATA.ScenarioName " + InList(lists.scenarios, params) + ")";
    db.Execute(sql, params);
  } catch (const std::exception& error) {
    filters::ShowFilterFailure(prompt, "Unexpected error in modRatRule::BuildTblInputOrOutputCommoditiesTemp - ",
                               error);
  }
}

void BuildTblInputAndOrCommoditiesTempIfNeededForCurrentFilter(ui::Prompt& prompt, dao::Database& db, int mode,
                                                               std::string_view filter, const ItemsFilterLists& lists) {
  try {
    const modRatRule::FilterCellGrid included = modRatRule::ReadFilterCellGrid(db, kItemsFilterRegion, filter, true);
    const modRatRule::FilterCellGrid excluded = modRatRule::ReadFilterCellGrid(db, kItemsFilterRegion, filter, false);
    // One table serves both the included and the excluded query, so criteria in either grid are
    // enough to refill it. Columns 4 to 6 hold the input criteria, 7 to 9 the output criteria.
    if (included.HasCellsIn(4, 6) || excluded.HasCellsIn(4, 6)) RefillCommodityTable(prompt, db, mode, true, lists);
    if (included.HasCellsIn(7, 9) || excluded.HasCellsIn(7, 9)) RefillCommodityTable(prompt, db, mode, false, lists);
  } catch (const std::exception& error) {
    filters::ShowFilterFailure(
        prompt,
        "Unexpected error in modItemsFilterManagement::BuildTblInputAndOrCommoditiesTempIfNeededForCurrentFilter - ",
        error);
  }
}

dao::BoundSql BuildItemsFilterUnionSQL(ui::Prompt& prompt, dao::Database& db, bool newGroup, int mode,
                                       std::string_view filter, bool included, const ItemsFilterLists& lists,
                                       bool& ok) {
  try {
    const modRatRule::FilterParts parts = modRatRule::BuildFilterPartsFromCellGrid(
        db, newGroup, modRatRule::ReadFilterCellGrid(db, kItemsFilterRegion, filter, included), MembershipTable(mode));
    // An error in the criteria comes back as text; throwing it sends it through the same handler
    // as a database failure, which sets ok to false.
    if (!parts.error.empty()) throw dao::DbError(dao::err::kSyntaxError, parts.error);
    dao::BoundSql query;
    for (int part = 0; part < 4; ++part) {
      // Parts without a condition add no SELECT. With conditions in parts 0 and 2 the text becomes
      // two SELECTs around one UNION, which also folds a row that passes both.
      if (parts.bound[part].text.empty()) continue;
      if (!query.text.empty()) Append(query, " UNION ");
      const dao::BoundSql select = PartSelect(mode, part, parts.bound[part], lists);
      Append(query, select.text, select.params);
    }
    // The ORDER BY sorts the union as a whole, so it follows the last SELECT. A grid without cells
    // must stay an empty text, because callers test for that.
    if (!query.text.empty()) Append(query, OrderOf(mode));
    return query;
  } catch (const std::exception& error) {
    filters::ShowFilterFailure(prompt, "Unexpected error in modItemsFilterManagement::BuildItemsFilterUnionSQL - ",
                               error);
    ok = false;
    return {};
  }
}

bool PopulateTblItemsFilterApplyTemp(ui::Prompt& prompt, dao::Database& db, int mode, const dao::BoundSql& included) {
  try {
    // The included query is embedded whole and the surrounding text adds no markers, so its
    // parameters fit unchanged. The scenario or case name goes into the one column
    // ScenarioOrCaseName, whichever the mode uses.
    db.Execute(std::string("INSERT INTO tblItemsFilterApplyTemp "
                           "(Component, ScenarioOrCaseName, Region, Item, Description, IsLibraryTechnology, GroupFlags) "
                           "SELECT 'T', ") +
                   OwnerColumn(mode) +
                   ", Region, Item, COALESCE(Description, ''), COALESCE(IsLibraryTechnology, 0), "
                   "COALESCE(GroupFlags, 0) FROM (" +
                   included.text + ")",
               included.params);
    return true;
  } catch (const std::exception& error) {
    filters::ShowFilterFailure(
        prompt, "Unexpected error in modItemsFilterManagement::PopulateTblItemsFilterApplyTemp - ", error);
    return false;
  }
}

std::string BuildSQLForIncludedMinusExcluded(ui::Prompt& prompt, dao::Database& db, int mode,
                                             const dao::BoundSql& included, const dao::BoundSql& excluded) {
  try {
    db.Execute("DELETE FROM tblItemsFilterApplyTemp");
    if (!PopulateTblItemsFilterApplyTemp(prompt, db, mode, included)) {
      core::ShowWarning(
          prompt,
          "Unexpected error in modItemsFilterManagement::BuildSQLForIncludedMinusExcluded trying to populate "
          "tblItemsFilterApplyTemp.\nPlease contact Veltrane!");
      return {};
    }
    if (!excluded.text.empty()) {
      // Item, region and scenario (case) of the included rows that the excluded criteria also select.
      std::vector<std::tuple<std::string, std::string, std::string>> removed;
      {
        dao::Reader rows = db.OpenReader(
            "SELECT Item, Region, ScenarioOrCaseName FROM tblItemsFilterApplyTemp "
            "ORDER BY Item COLLATE NOCASE, Region COLLATE NOCASE, ScenarioOrCaseName COLLATE NOCASE");
        dao::Reader others = db.OpenReader(excluded.text, excluded.params);
        const int owner = others.FieldIndex(OwnerColumn(mode));
        filters::MergeOnSortedKey(rows, {0, 1, 2}, others, {0, 1, owner}, [&](const dao::Reader& row, bool matched) {
          if (matched)
            removed.emplace_back(std::string(row.GetText(0)), std::string(row.GetText(1)),
                                 std::string(row.GetText(2)));
        });
      }
      // The keys were collected first and both readers are closed by now, so the table is not
      // changed while it is being read. Each delete takes every row with its key, whatever the
      // GroupFlags; a repeated key then finds nothing more.
      dao::Statement remove = db.Prepare(
          "DELETE FROM tblItemsFilterApplyTemp WHERE Item = ? AND Region = ? AND ScenarioOrCaseName = ?");
      for (const auto& [item, region, owner] : removed) {
        remove.BindText(1, item);
        remove.BindText(2, region);
        remove.BindText(3, owner);
        remove.Run();
      }
    }
    // This text has no markers, which is why BuildItemsFilterListSQL returns it without
    // parameters. ScenarioOrCaseName gets the mode's own name back, so readers find the column
    // names of the union query.
    return std::string("SELECT TIFAT.Item AS Item, TIFAT.Region AS Region, Description, GroupFlags, "
                       "TIFAT.ScenarioOrCaseName AS ") +
           OwnerColumn(mode) +
           ", IsLibraryTechnology FROM tblItemsFilterApplyTemp AS TIFAT "
           "ORDER BY TIFAT.Item, TIFAT.Region, TIFAT.ScenarioOrCaseName";
  } catch (const std::exception& error) {
    filters::ShowFilterFailure(
        prompt, "Unexpected error in modItemsFilterManagement::BuildSQLForIncludedMinusExcluded - ", error);
    return {};
  }
}

dao::BoundSql BuildItemsFilterListSQL(ui::Prompt& prompt, dao::Database& db, bool newGroup, int mode,
                                      std::string_view filter, const ItemsFilterLists& lists, bool& ok) {
  ok = true;
  BuildTblInputAndOrCommoditiesTempIfNeededForCurrentFilter(prompt, db, mode, filter, lists);
  dao::BoundSql included = BuildItemsFilterUnionSQL(prompt, db, newGroup, mode, filter, true, lists, ok);
  if (!ok || included.text.empty()) return included;
  const dao::BoundSql excluded = BuildItemsFilterUnionSQL(prompt, db, newGroup, mode, filter, false, lists, ok);
  // Without excluded criteria the union query itself is the answer and the apply table is left
  // untouched. On failure the included query still comes back, so callers must look at ok and not
  // at the text.
  if (!ok || excluded.text.empty()) return included;
  const std::string remaining = BuildSQLForIncludedMinusExcluded(prompt, db, mode, included, excluded);
  // An empty text is how the subtraction reports failure; a success returns a SELECT even when no
  // rows are left.
  ok = !remaining.empty();
  return {remaining, {}};
}

}  // namespace modItemsFilterManagement
