#pragma once
// The deletions around a workbook import: all information of the target scenario in the selected
// regions (merge/delete option 2), and, after the sheets of a workbook, the technologies whose
// first-period RESID is 0 and the other family's AF rows of technologies with AF(Z)(Y) rows. None
// begins a transaction: each works in its caller's. Every value is bound.

#include <functional>
#include <string>
#include <vector>

#include "exchange/import_log.h"
#include "exchange/import_run.h"
#include "platform/dao/database.h"

namespace modNewImportExcel {

// Deletes the target's set rows (a BASE target keeps those of the items BASE declares in region
// "-") and its data rows (but those whose Item2 is "_") in the regions, then the orphaned items,
// logging each count, each table's deletion shown by its caption (when `showCaption` is given).
// Regions none: nothing of the target goes, and the lines still say so.
void DeleteAllTargetScenarioData(ui::Prompt& prompt, dao::Database& db,
                                 const std::function<void(const std::string&)>& showCaption,
                                 const std::function<void(const std::string&)>& writeLog, const std::string& scenario,
                                 const std::vector<std::string>& regions);

// Deletes the set and data rows in the target of every (region, technology) pair of the run's
// list of technologies whose first-period RESID is 0, logging their number, then the orphaned
// items.
void DeleteIgnoreTechnologyWhereFPRESID0(exchange::ImportRun& run);

// The other family: deletes the target's AF rows in the selected regions of every technology that
// has AF(Z)(Y) rows in the same region, logging the check, its time and the number of rows.
void DeleteAFWhereAFZYInDataBase(exchange::ImportRun& run, const std::function<double()>& seconds);

// Elapsed seconds as the logs give them: at least one digit before the point, two after.
std::string SecondsText(double seconds);

// Runs a clean-up of a workbook run in a savepoint. A failure undoes the whole clean-up, is shown
// as a warning and logged as "Unexpected error in <where>: <number> <description> Please contact
// Veltrane!", and counts one error.
template <typename CleanUp>
void RunCleanUp(exchange::ImportRun& run, const char* where, CleanUp cleanUp);

void ReportCleanUpFailure(exchange::ImportRun& run, const char* where, const std::exception& error);

template <typename CleanUp>
void RunCleanUp(exchange::ImportRun& run, const char* where, CleanUp cleanUp) {
  try {
    dao::TransactionGuard savepoint(run.Db);
    cleanUp();
    savepoint.Commit();
  } catch (const std::exception& error) {
    ReportCleanUpFailure(run, where, error);
  }
}

}  // namespace modNewImportExcel
