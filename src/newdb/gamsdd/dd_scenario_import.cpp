/*
 * Runs the whole scenario import inside one database transaction: units first, then the money
 * unit, then the scenario file, and last the calendar work in KeepModelCalendar. Each stage works
 * on what the earlier ones wrote, so the order matters. One commit at the end keeps everything; a
 * refused import, a failed calendar step or an exception drops it all, after which the region
 * collections are read again.
 */
#include "newdb/gamsdd/dd_scenario_import.h"

#include <algorithm>

#include "database/money_units.h"
#include "exchange/scenario_file_format.h"
#include "exchange/scenario_import.h"
#include "exchange/units_file.h"
#include "platform/dao/database.h"
#include "platform/dao/work_cache.h"
#include "platform/folders/paths.h"
#include "regions/region_collections.h"
#include "runs/milestone_years.h"
#include "timeslices/global_region.h"
#include "timeslices/time_slice_order.h"

namespace newdb {

namespace {

// False from either time slice step ends the work and makes the caller roll back the scenario too.
// True also covers the case where no default years needed saving.
bool KeepModelCalendar(ui::Prompt& prompt, const database::OpenModel& model, dao::Database& db,
                       const DDScenarioImport& import) {
  if (!modNewTimeSliceTIMES::RebuildGlobalRegionTimeSlices(prompt, db, core::IsTimesFamily(import.family),
                                                           model.Flags.SameTimeSlicesInEveryRegion) ||
      !modNewTimeSliceTIMES::PlaceTimeSlicesInListedOrder(prompt, db, import.calendar.timeSliceOrder))
    return false;
  // Compared in order and in full length: 2010, 2020 against 2010, 2020, 2030 counts as different,
  // so the stored defaults stay untouched and the import still succeeds.
  const std::vector<int>& milestoneYears = import.calendar.milestoneYears;
  const std::vector<std::int32_t>& resultsYears = model.Periods.ResultsPeriodYears;
  if (import.scenario != "BASE" || import.calendar.milestoneYearsBandE.empty() ||
      !std::equal(milestoneYears.begin(), milestoneYears.end(), resultsYears.begin(), resultsYears.end()))
    return true;
  return modRunModelUtils::SaveDefaultMilestoneYearsBandE(prompt, db, import.calendar.milestoneYearsBandE);
}

}  // namespace

bool ImportDDScenarioFile(ui::Prompt& prompt, database::OpenModel& model, const DDScenarioImport& import) {
  dao::Database& db = database::DatabaseOf(model);
  // Declared before the transaction, so it is destroyed after it and covers the commit or rollback
  // as well.
  const dao::LargeWorkCache cache(db);
  dao::TransactionGuard transaction(db);
  ListUtils::UnitsImportOptions units;
  units.filePath = folders::ChangeExtension(import.impFile, ".UNT");
  units.logPath = folders::JoinPath(import.logFolder, "ImportUnits.log");
  units.addOnly = true;
  units.textEditor = import.textEditor;
  units.launcher = import.launcher;
  ListUtils::ImportUnits(prompt, model, units);
  if (!import.moneyUnit.empty()) {
    dao::Recordset groups = db.OpenDynaset("SELECT * FROM tblUNITGROUPS ORDER BY UnitComponent, UnitID");
    modUnits::SetMoneyUnit(db, groups, false, import.moneyUnit);
  }
  ListUtils::ImportScenarioArguments arguments;
  arguments.Format = exchange::kOldLayout;
  arguments.FilePath = import.impFile;
  arguments.LogPath = folders::JoinPath(import.logFolder, "ImportScenario.log");
  arguments.Scenario = import.scenario;
  arguments.Progress = import.progress;
  arguments.NoDescriptionQuestion = true;
  arguments.RegionsFromFirstLine = true;
  arguments.Family = import.family;
  arguments.TextEditor = import.textEditor;
  arguments.Launcher = import.launcher;
  try {
    const ListUtils::ImportScenarioOutcome outcome = ListUtils::ImportScenario(prompt, model, arguments);
    // Copied before the commit is decided, so the caller gets the counts even when the import is
    // then rolled back.
    if (import.outcome) *import.outcome = outcome;
    if (outcome.Committed && KeepModelCalendar(prompt, model, db, import)) {
      transaction.Commit();
      return true;
    }
    transaction.Rollback();
  } catch (const std::exception&) {
    transaction.Rollback();
    // A rollback restores the database but not collections held in memory, so they are reloaded
    // before the error goes on to the caller.
    modMultiRegion::LoadRegionCollections(model, core::IsTimesFamily(import.family));
    throw;
  }
  modMultiRegion::LoadRegionCollections(
      model, core::IsTimesFamily(import.family));  // the units and regions made inside are gone again
  return false;
}

}  // namespace newdb
