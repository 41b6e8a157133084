/*
 * Carries out a confirmed copy to regions inside one transaction and reports how it ended.
 * RunBulkCopy has the library work tables built first, because the copies come after them, then
 * copies the tab's component, stamps the destination scenario and commits. Steps that return false
 * are turned into exceptions by Require, and Cancel is an exception too, so either one leaves the
 * transaction's scope before Commit is reached. The clock readings taken between the steps become
 * the timing lines at the end of the log.
 */
#include "copy/bulk_copy.h"

#include <array>
#include <exception>

#include "copy/bulk_copy_setup.h"
#include "copy/commodity_copy.h"
#include "copy/copy_failures.h"
#include "copy/copy_tables.h"
#include "copy/region_by_region.h"
#include "copy/technology_copy.h"
#include "core/error_text.h"
#include "core/reported_failure.h"
#include "database/component_lookups.h"
#include "database/open_model.h"
#include "database/scenario_lookups.h"
#include "filters/rules_work_table.h"
#include "library/operator_work_tables.h"
#include "platform/dao/sql_text.h"
#include "platform/prompt/prompt.h"
#include "regions/region_collections.h"
#include "timeslices/global_region.h"

namespace copyitems {

namespace {

constexpr const char* kProcedure = "CSelector::CopyLibraryOrLocalItemsToRegions";

// These five components share QuickCopyCommodityItemsToRegions. "W" is left out because its
// routine depends on the family, and "T" because processes bring their commodities along.
bool IsCommodityTab(const std::string& component) {
  return component == "E" || component == "L" || component == "D" || component == "M" || component == "C";
}

// Tells the progress window the stage and region under way, by region, and stops at Cancel.
class RegionProgress {
 public:
  RegionProgress(core::Progress* progress, size_t regions) : progress_(progress), regions_(regions) {}
  void Stage(const std::string& text) {
    stage_ = text;
    // A stage goes through the regions afresh, so the share returns to zero; a process copy can do
    // this twice, for the commodities and then for the processes.
    done_ = 0;
    Check("");
  }
  void Region(const std::string& region) {
    // Shown before the count goes up, so the share covers finished regions only: with 4 regions,
    // the third call shows 2 / 4 = 0.5. A Cancel throws here, before the region is begun.
    Check(stage_ + " to region " + region);
    ++done_;
  }

 private:
  void Check(const std::string& text) {
    if (!progress_) return;
    // With no regions the share is given as 1.0, which avoids dividing zero by zero.
    progress_->Show(text.empty() ? stage_ : text,
                    regions_ == 0 ? 1.0 : static_cast<double>(done_) / static_cast<double>(regions_));
    if (progress_->CancelRequested()) throw CopyCancelled{};
  }
  core::Progress* progress_;
  size_t regions_;
  std::string stage_;
  size_t done_ = 0;
};

// Turns a False from a copy step into an exception, so that no later step runs and RunBulkCopy's
// handler ends the copy as failed.
void Require(bool done) {
  if (!done) throw core::ReportedFailure();
}

// Step 7: the library work tables, with the readings t1 to t3 (each the one before when not taken).
void BuildLibraryWorkTables(ui::Prompt& prompt, const database::OpenModel& model, const CopyTables& tables,
                            const BulkCopyRequest& request, const CopyClock& clock, std::array<double, 4>& readings) {
  dao::Database& db = database::DatabaseOf(model);
  // The later readings are preset to the latest one taken, so a step that is skipped shows a
  // duration of zero. For commodities from the library only t1 is read anew; t2 and t3 equal it,
  // and the TID and TS lines both give 0.
  readings[1] = readings[2] = readings[3] = readings[0];
  if (request.chosen.OriginRegionSelected != modMultiRegion::kLibraryRegion) return;
  Require(modOperatorParameter::BuildTableLibraryItemsTemp(prompt, db));
  readings[1] = readings[2] = readings[3] = clock();
  // The operator-parameter and rules tables are built for processes only.
  if (request.tab.component != "T") return;
  const std::vector<std::string>& periods = tables.periodColumns;
  Require(modOperatorParameter::BuildTableMarkalToOperatorParameterDataTemp(prompt, db, periods, true));
  readings[2] = readings[3] = clock();
  Require(modOperatorParameter::BuildTableMarkalToOperatorParameterDataTemp(prompt, db, periods, false));
  readings[3] = clock();
  // This step takes no reading of its own: RunBulkCopy reads t4 right after the return, and the
  // log gives its time as t4 - t3.
  Require(modRatRule::PopulateTblRulesTemp(prompt, db, model.Flags.NewGroup, "tblRulesTempOperatorParams",
                                           {modMultiRegion::kLibraryRegion}, {"BASE"}, {}, nullptr));
}

// Step 8 for processes: the commodities they use, then the processes, then the move's delete.
void CopyProcesses(ui::Prompt& prompt, const database::OpenModel& model, const CopyTables& tables,
                   const BulkCopyRequest& request, CopyToRegions copy, CopyLog& log, const CopyClock& clock,
                   RegionProgress& progress, BulkCopyResult& result) {
  dao::Database& db = database::DatabaseOf(model);
  const std::string commodityPlural = basGlob::GetComponentTruePlural(model, "E");
  // Must be read from the origin before the move's delete at the end, which takes the processes
  // out of the origin scenario.
  const std::vector<std::string> commodities =
      ListOfCommodities(prompt, model, log, clock, "E", copy.originScenario, copy.items, copy.originRegion);
  if (!commodities.empty()) {
    // A separate copy of the settings, so that the changes below do not reach the processes, which
    // still need the user's options and their own cluster and index column.
    CopyToRegions associated = copy;
    // The commodities that come along ignore the user's overwrite and update-only choices.
    associated.allowOverwriteOfU = false;
    associated.updateOnly = false;
    associated.items = commodities;
    // The items are now commodities, so the cluster and index column must be those of the
    // commodity tab; the process tab's would look for them in the wrong column.
    associated.cluster = request.commodityTab.cluster;
    associated.itemPos = request.commodityTab.itemPos;
    progress.Stage("Copying " + commodityPlural);
    Require(QuickCopyCommodityItemsToRegions(prompt, model, tables, associated,
                                             {.associated = true, .indent = true, .component = "E"}, log, clock));
    result.commoditiesCopied = true;
  } else {
    log.Line("  CommodityItemList for " + commodityPlural + " is empty.");
    log.Line();
  }
  progress.Stage("Copying " + basGlob::GetComponentTruePlural(model, "T"));
  Require(QuickCopyTechnologyItemsToRegions(prompt, db, tables, copy, result.ambiguity, log, clock));
  // Mode 1 is the move. The delete has to follow the copy, which still reads the origin, and it
  // takes only the processes; the commodities copied along stay in the origin.
  if (request.mode == 1)
    Require(QuickDeleteTechnologyItemsFromRegion(prompt, db, log, clock, copy.originScenario, copy.items,
                                                 copy.originRegion));
}

// Step 8.
void CopyComponent(ui::Prompt& prompt, const database::OpenModel& model, const CopyTables& tables,
                   const BulkCopyRequest& request, CopyLog& log, const CopyClock& clock, RegionProgress& progress,
                   BulkCopyResult& result) {
  dao::Database& db = database::DatabaseOf(model);
  const RegionCopyResult& chosen = request.chosen;
  const std::string& component = request.tab.component;
  // Another component copies nothing and counts as no failure: RunBulkCopy goes on to stamp and
  // commit.
  if (!IsCommodityTab(component) && component != "W" && component != "T") return;
  const std::string plural = basGlob::GetComponentTruePlural(model, component);
  log.Line("Copying/Updating " + plural + " to/in selected regions...");
  // The beforeRegion callback is how the progress display and Cancel reach into the copy routines.
  // It holds a reference to `progress`, so these settings must not be kept beyond this call.
  const CopyToRegions copy{.allowOverwriteOfU = chosen.AllowOverwriteOfU,
                           .updateOnly = request.updateOnly,
                           .originScenario = chosen.OriginScenarioSelected,
                           .destinationScenario = chosen.DestinationScenarioSelected,
                           .items = chosen.ItemList,
                           .originRegion = chosen.OriginRegionSelected,
                           .destinationRegions = chosen.RegionsSelected,
                           .cluster = request.tab.cluster,
                           .itemPos = request.tab.itemPos,
                           .beforeRegion = [&progress](const std::string& region) { progress.Region(region); }};
  if (component == "T") return CopyProcesses(prompt, model, tables, request, copy, log, clock, progress, result);
  progress.Stage("Copying " + plural);
  const CommodityCopyMode mode{.associated = false, .indent = false, .component = component};
  // Without timesFamily, time slices have their own routine and return here, so the rebuild of
  // _GLOBAL below runs only for the TIMES family.
  if (component == "W" && !request.timesFamily)
    return Require(QuickCopyTimeSliceItemsToRegions(prompt, model, copy, mode, log, clock));
  Require(QuickCopyCommodityItemsToRegions(prompt, model, tables, copy, mode, log, clock));
  // The time slices of _GLOBAL follow the regions'; a failure there has shown its warning and
  // leaves the copy as it is.
  if (component == "W")
    modNewTimeSliceTIMES::RebuildGlobalRegionTimeSlices(prompt, db, request.timesFamily,
                                                        model.Flags.SameTimeSlicesInEveryRegion);
}

}  // namespace

BulkCopyResult RunBulkCopy(ui::Prompt& prompt, const database::OpenModel& model, const BulkCopyRequest& request,
                           CopyLog& log, const CopyClock& clock, core::Progress* progress) {
  dao::Database& db = database::DatabaseOf(model);
  CopyTables tables = CopyTablesOf(model);
  // The family comes from the request, whatever CopyTablesOf filled in, so that the tables and the
  // branches in CopyComponent go by the same value.
  tables.timesFamily = request.timesFamily;
  const RegionCopyResult& chosen = request.chosen;
  log.Heading(CopyOrUpdateOperation(request.mode));
  log.Line("No. of Items Selected = " + std::to_string(chosen.NoItemsInList) +
           ".   No. of Regions Selected = " + std::to_string(chosen.RegionsSelected.size()));
  log.Line();
  // Starts as Failed and becomes Committed only in the last statement of the try block.
  BulkCopyResult result;
  RegionProgress regions(progress, chosen.RegionsSelected.size());
  std::array<double, 4> readings{};  // t0 to t3
  try {
    // Declared inside the try block, so on an exception it is destroyed before a handler runs; the
    // warnings below are therefore shown with the transaction already ended, not while it is held
    // open.
    dao::TransactionGuard transaction(db);
    regions.Stage("Building the library work tables");
    readings[0] = clock();
    BuildLibraryWorkTables(prompt, model, tables, request, clock, readings);
    const double t4 = clock();
    CopyComponent(prompt, model, tables, request, log, clock, regions, result);
    const double t5 = clock();
    // Stamped before Commit, so that the scenario's modified mark stands or falls with the copied
    // rows.
    basGlob::StampScenarioModified(db, chosen.DestinationScenarioSelected);
    transaction.Commit();
    if (request.refreshList) request.refreshList();
    // t6 - t5, logged as ChangeGroup, thus covers the stamp and the commit as well as the list
    // refresh.
    const double t6 = clock();
    log.Line(" ");
    // The four indented lines add up to this one. With t0 = 10, t1 = t2 = t3 = 12 and t4 = 12.5,
    // the total is 2.5 and the parts are 2, 0, 0 and 0.5.
    log.Timing("Time to build Temp Tables = ", t4 - readings[0]);
    log.Timing("  Time to build tblLibraryItemsTemp = ", readings[1] - readings[0]);
    log.Timing("  Time to build tblMarkalToOperatorParameterDataTemp(TID) = ", readings[2] - readings[1]);
    log.Timing("  Time to build tblMarkalToOperatorParameterDataTemp(TS) = ", readings[3] - readings[2]);
    log.Timing("  Time to build tblRulesTempOperatorParams = ", t4 - readings[3]);
    log.Timing("Time to carry out Quick Copies = ", t5 - t4);
    log.Timing("Time to carry out ChangeGroup = ", t6 - t5);
    log.Line(" ");
    log.Timing("TOTAL TIME = ", t6 - readings[0]);
    result.outcome = BulkCopyOutcome::Committed;
  } catch (const CopyCancelled&) {
    log.Line(kCancelledLine);
    // The result is replaced whole, because commoditiesCopied or ambiguity may already be set for
    // rows that the transaction has undone. The two handlers below do the same.
    result = {.outcome = BulkCopyOutcome::Cancelled};
  } catch (const core::ReportedFailure&) {
    // The exception from Require carries no cause, hence number 0 and an empty description.
    core::ShowWarning(prompt, core::UnexpectedErrorDashText(kProcedure, 0, ""));
    result = {};
  } catch (const std::exception& e) {
    ShowCopyFailure(prompt, kProcedure, e);
    result = {};
  }
  return result;
}

std::vector<std::string> ListOfCommodities(ui::Prompt& prompt, const database::OpenModel& model, CopyLog& log,
                                           const CopyClock& clock, const std::string& component,
                                           const std::string& originScenario, const std::vector<std::string>& items,
                                           const std::string& originRegion) {
  dao::Database& db = database::DatabaseOf(model);
  std::vector<std::string> commodities;
  try {
    const double start = clock();
    dao::Params params;
    std::string sql;
    // Builds one SELECT for each data table and joins them with UNION, which drops duplicates
    // across the two: a commodity named in both tables is listed once.
    for (const char* table : {"tblTDATA", "tblTIDDATA"}) {
      const std::string t = table;
      if (!sql.empty()) sql += " UNION ";
      sql += "SELECT DISTINCT " + t + ".Item2 AS Commodity FROM " + t + " INNER JOIN tblPARAMDATA ON " + t +
             ".Parameter = tblPARAMDATA.Parameter WHERE ((" + t + ".ScenarioName = ?) OR (" + t +
             ".ScenarioName = 'BASE')) AND " + t + ".Region = ? AND " + t + ".Item1 IN (";
      // The values must go in by the order of the question marks: scenario, region, the processes,
      // then the component pushed at the end of the loop. Moving one of these steps would bind
      // values to the wrong places.
      params.insert(params.end(), {dao::Value(originScenario), dao::Value(originRegion)});
      // Joining tblPARAMDATA keeps only parameters whose first index is a process and whose second
      // is of the wanted component, so that Item2 really holds a commodity in the rows read.
      sql += dao::BindInList(items, params) +
             ") AND tblPARAMDATA.Component1 = 'T' AND tblPARAMDATA.Component2 = ? "
             "AND (tblPARAMDATA.Parameter NOT LIKE 'BI_TRD(*)')";
      params.push_back(dao::Value(component));
    }
    // Added once after the loop, since in a UNION the order applies to the combined result and not
    // to a single SELECT.
    sql += " ORDER BY Commodity";
    for (dao::Reader rows = db.OpenReader(sql, params); rows.Next();) commodities.push_back(rows.Get(0).TextOr());
    log.Timing("  Build CommodityItemList for " + basGlob::GetComponentTruePlural(model, component) + " = ",
               clock() - start);
  } catch (const std::exception& e) {
    ShowCopyFailure(prompt, "CSelector::ListOfCommodities", e);
  }
  return commodities;
}

// The two notes are independent and can both appear. RunBulkCopy resets `ambiguity` when a copy
// fails or is cancelled, so the first follows only a committed copy.
void ShowBulkCopyNotes(ui::Prompt& prompt, const BulkCopyResult& result, const BulkCopyNoteFacts& facts) {
  if (result.ambiguity)
    prompt.Say("Ambiguous use of Operator Parameters detected - see file " + facts.logPath + " for details.",
               ui::Buttons::OK, ui::Icon::Exclamation, "");
  if (!facts.timesFamily && facts.mode == 4 && facts.timeSliceTab)
    prompt.Say(
        "The Additional Characterizations for each Season and Time-of-Day TimeSlice Item in the Destination "
        "Region(s) will be the same as in those in the Origin Region.\n\nPlease check the Additional "
        "Characterizations in each Destination Region and modify as necessary.",
        ui::Buttons::OK, ui::Icon::Information, "Check Additional Characterizations in Destination Region(s)");
}

}  // namespace copyitems
