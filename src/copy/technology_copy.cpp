/*
 * Copies items into destination regions and deletes moved items from their origin. For the copy,
 * CopyRegionByRegion drives the loop over regions and calls back into CopyIntoRegion, which writes
 * declarations first and data rows after them. A false from any step ends that region's work and
 * travels up as the result. Both public routines turn an exception into a shown message and false,
 * so callers need to test the result rather than catch.
 */
#include "copy/technology_copy.h"

#include <array>
#include <exception>
#include <optional>

#include "copy/copy_failures.h"
#include "copy/data_row_writers.h"
#include "copy/declaration_writers.h"
#include "copy/operator_pass.h"
#include "copy/region_by_region.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"
#include "regions/region_collections.h"

namespace copyitems {

namespace {

constexpr const char* kCopyProcedure = "CSelector::QuickCopyTechnologyItemsToRegions";

// The three passes of one table, "+" then "×" then "O"; false after the first that failed.
bool RunOperatorPasses(ui::Prompt& prompt, dao::Database& db, const CopyTables& tables, const CopyToRegions& copy,
                       const std::string& region, bool timeIndependent, bool& ambiguityFound, CopyLog& log,
                       dao::Recordset& rules) {
  for (const char* op : {kOperatorAdd, kOperatorMultiply, kOperatorOverride}) {
    const OperatorPass pass{.indent = true, .timeIndependent = timeIndependent, .itemPos = copy.itemPos, .op = op,
                            .destinationRegion = region, .destinationScenario = copy.destinationScenario,
                            .items = copy.items};
    // Each pass reports into its own flag, which is then merged, so a later pass without ambiguity
    // cannot erase an earlier finding: true after "+" and false after "×" stays true. A pass that
    // fails returns before the merge.
    bool ambiguous = false;
    if (!UpdateTblTIDorTDataForOperator(prompt, db, tables.periodColumns, pass, ambiguous, log, rules)) return false;
    ambiguityFound = ambiguityFound || ambiguous;
  }
  return true;
}

// Steps a to g for one destination region.
bool CopyIntoRegion(ui::Prompt& prompt, dao::Database& db, const CopyTables& tables, const CopyToRegions& copy,
                    const std::string& region, bool& ambiguityFound, CopyLog& log, dao::Recordset* rules) {
  // Item rows, units and memberships come before the data rows that refer to the same items. The
  // first writer to fail stops the sequence, and rows already written are left for the caller's
  // transaction to undo.
  if (!UpdateOrAddNewTblItems(prompt, db, copy.updateOnly, copy.originRegion, copy.items, region)) return false;
  if (!UpdateOrAddNewTblItemsUnits(prompt, db, copy.updateOnly, copy.originRegion, copy.items, region)) return false;
  if (!UpdateOrAddNewTblSets(prompt, db, copy.updateOnly, copy.originScenario, copy.originRegion, copy.items,
                             copy.destinationScenario, region))
    return false;
  // The time-independent table is finished, operator passes included, before the time-series table
  // starts. The passes must follow the data writer of the same round, since they update the rows
  // it has just put into the region.
  for (const bool timeIndependent : {true, false}) {
    if (!UpdateOrAddNewTblTorTIDTechnologyData(prompt, db, tables, DataRowsInto(copy, region, timeIndependent)))
      return false;
    // A null rules pointer means the origin is not the library region; the operator passes are
    // then skipped and ambiguityFound keeps its value.
    if (rules && !RunOperatorPasses(prompt, db, tables, copy, region, timeIndependent, ambiguityFound, log, *rules))
      return false;
  }
  return true;
}

}  // namespace

bool QuickCopyTechnologyItemsToRegions(ui::Prompt& prompt, dao::Database& db, const CopyTables& tables,
                                       const CopyToRegions& copy, bool& ambiguityFound, CopyLog& log,
                                       const CopyClock& clock) {
  // Cleared once here, before anything can fail, because the passes only ever add to it. It
  // therefore covers all regions of this call and nothing left over from an earlier one.
  ambiguityFound = false;
  try {
    // Declared outside the callback so that one open recordset serves every region. The callback
    // hands out a pointer into it, so it has to outlive the CopyRegionByRegion call.
    std::optional<dao::Recordset> rules;
    if (copy.originRegion == modMultiRegion::kLibraryRegion)
      rules.emplace(db.OpenTable("tblRulesTempOperatorParams", "PrimaryKey"));
    const RegionLines lines{
        .region =
            [](const std::string& region) { return "    Copy/Update Technology Items to/in region " + region + " = "; },
        .total = "  Total time for Copy/Update Technology Items to/in all selected regions = "};
    return CopyRegionByRegion(prompt, copy, kCopyProcedure, lines, log, clock, [&](const std::string& region) {
      return CopyIntoRegion(prompt, db, tables, copy, region, ambiguityFound, log, rules ? &*rules : nullptr);
    });
  } catch (const std::exception& e) {
    ShowCopyFailure(prompt, kCopyProcedure, e);
    return false;
  }
}

bool QuickDeleteTechnologyItemsFromRegion(ui::Prompt& prompt, dao::Database& db, CopyLog& log, const CopyClock& clock,
                                          const std::string& originScenario, const std::vector<std::string>& items,
                                          const std::string& originRegion) {
  try {
    const double start = clock();
    // The membership table names its item column differently from the two data tables, so each
    // table is paired with its column.
    const std::array<std::pair<const char*, const char*>, 3> tables = {
        {{"tblSETS", "Item"}, {"tblTDATA", "Item1"}, {"tblTIDDATA", "Item1"}}};
    for (const auto& [table, itemColumn] : tables) {
      // The placeholders are positional: region and scenario come first, then the items' values
      // that BindInList supplies for the IN list. The parameters are rebuilt for each table, so
      // one statement's item values do not carry over into the next.
      dao::Params params = {dao::Value(originRegion), dao::Value(originScenario)};
      const std::string sql = std::string("DELETE FROM ") + table + " WHERE (Region = ?) AND (ScenarioName = ?) AND (" +
                              itemColumn + " IN (" + dao::BindInList(items, params) + "))";
      db.Execute(sql, params, dao::ExecOption::NoFail);
    }
    // Reached after all three deletes have succeeded, so a failed removal logs no time.
    log.Timing("  Total time to Complete Move of Technology Items across Scenarios by Deleting from Origin Scenario = ",
               clock() - start);
    log.Line();
    return true;
  } catch (const std::exception& e) {
    ShowCopyFailure(prompt, "CSelector::QuickDeleteTechnologyItemsFromRegion", e);
    return false;
  }
}

}  // namespace copyitems
