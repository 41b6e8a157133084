/*
 * Lists or deletes parameter instances that do not match their process's topology. Both public
 * functions call RunCheck with a CheckKind, which holds texts, log functions and options, and with
 * a callable that does the scanning. RunCheck asks for confirmation, rebuilds the work tables,
 * opens the log, scans, closes the log and commits deletions, in that order, then Report tells the
 * result. A deletion is committed only once the scan has finished and the log has been written.
 */
#include "database/topology_check.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/error_text.h"
#include "core/external_viewers.h"
#include "database/topology_scans.h"
#include "database/topology_work_tables.h"
#include "platform/prompt/prompt.h"

namespace modDatabase {

namespace {

// Shared by the warnings of deleting runs that end without a commit.
constexpr const char* kNothingDeleted = "No parameter instances were deleted.";

// What tells the two checks apart.
struct CheckKind {
  const char* procedure;
  const char* confirmTitle;
  const char* confirmText;
  const char* logName;
  // Makes BuildWorkTables build the true-CG table as a third one; otherwise that table is not
  // rebuilt.
  bool needsTrueCGs;
  void (*writeHeader)(TopologyLog&, bool);
  void (*writeTotal)(TopologyLog&, long long);
  const char* allMatchText;
  const char* deletedText;  // after the count
};

// The initialisers are positional: their order must follow the fields of CheckKind, where several
// neighbours share a type and a swap would still compile.
const CheckKind kParamsCheck{
    "modDatabase::ListOrDeleteParamsNotMatchingProcessTopology",
    "Delete parameters not matching process topology?",
    "Are you sure that you wish to Delete all TS and TID parameter instances not matching their process's topology?",
    kTopologyLogName,
    false,
    WriteTopologyLogHeader,
    WriteTopologyLogTotal,
    "All TS and TID parameter instances match their process's topology.",
    " TS and TID parameter instances not matching their process's topology were deleted.",
};

const CheckKind kCOM_GMAPCheck{
    "modDatabase::ListOrDeleteCOM_GMAPParamsNotMatchingProcessTopology",
    "Delete parameters not matching Process's topology?",
    "Are you sure that you wish to Delete all COM_GMAP parameter instances not matching their Process's topology?",
    kCOM_GMAPTopologyLogName,
    true,
    WriteCOM_GMAPTopologyLogHeader,
    WriteCOM_GMAPTopologyLogTotal,
    "All COM_GMAP parameter instances for True CGs match their Process's topology.",
    " COM_GMAP parameter instances not matching their Process's topology were deleted.",
};

// Copies of the caller's lists, with the regions taken out of their keyed collection, so the scans
// can work with plain vectors.
struct Scope {
  std::vector<std::string> scenarios;
  std::vector<std::string> regions;
};

// Runs the check's scans; true when every one ran to its end.
using Scans =
    std::function<bool(dao::Database& db, const Scope& scope, bool deleting, long long& count, TopologyLog& log)>;

// The tables are rebuilt in one transaction, which costs the file one write rather than one per
// statement; it is kept also when a table could not be built, which its builder left empty.
bool BuildWorkTables(ui::Prompt& prompt, dao::Database& db, const CheckKind& kind, const Scope& scope) {
  try {
    dao::TransactionGuard rebuild(db);
    // tblProcessesTemp must come first because the other two are built from it; the && skips the
    // rest once a builder fails.
    const bool built = BuildTblProcessesTemp(prompt, db, scope.scenarios, scope.regions) &&
                       BuildTblProcessIOCommOrPCGTempFromTblProcessesTemp(prompt, db) &&
                       (!kind.needsTrueCGs || BuildTblProcessTrueCGTempFromTblProcessesTemp(prompt, db));
    rebuild.Commit();
    return built;
  } catch (const std::exception&) {
    return false;  // the work tables as they were; the caller warns that nothing was checked
  }
}

void WarnLogNotWritten(ui::Prompt& prompt, const TopologyLog& log, bool deleting) {
  core::ShowWarning(prompt, "Unable to write the log file '" + log.Path() + "'." +
                                (deleting ? std::string("\n") + kNothingDeleted : ""));
}

// A count of 0 after a complete scan gives the all-match message; a positive count leads to the
// log, opened at once for a listing and after a Yes for a deletion.
void Report(ui::Prompt& prompt, launcher::Launcher& launcher, const CheckKind& kind, const TopologyLog& log,
            const std::string& textEditor, long long count, bool scanned, bool deleting) {
  if (count == 0) {
    // After a failed scan, whose warning has been shown, nothing is known to match.
    if (scanned) prompt.Say(kind.allMatchText, ui::Buttons::OK, ui::Icon::Information);
    return;
  }
  if (deleting &&
      prompt.Say(std::to_string(count) + kind.deletedText + "\n" +
                     "Do you wish to display the logfile showing the parameter instances that were deleted?",
                 ui::Buttons::YesNo, ui::Icon::Question, "Display logfile of parameters deleted?") != ui::Answer::Yes)
    return;
  modFormUtilities::DisplayTextEditor(prompt, launcher, textEditor, log.Path());
}

void RunCheck(ui::Prompt& prompt, launcher::Launcher& launcher, dao::Database& db, std::string_view workFolder,
              const std::string& textEditor, const CheckKind& kind, const std::vector<std::string>& scenarios,
              const dao::KeyedCollection<std::string>& regions, bool deleting, const Scans& scans) {
  // The question comes before anything is built or written, so Cancel leaves the database and the
  // log untouched.
  if (deleting && prompt.Say(std::string(kind.confirmText) + "\nYou will not be able to undo these deletions.",
                             ui::Buttons::OKCancel, ui::Icon::Question, kind.confirmTitle) != ui::Answer::OK)
    return;

  const Scope scope{scenarios, regions.Items()};
  if (!BuildWorkTables(prompt, db, kind, scope)) {
    // A table that is not built whole would make rows whose topology was never read look unmatched.
    core::ShowWarning(prompt,
                      "The work tables of the process topology check could not be built: no parameter instances were "
                      "checked or deleted.");
    return;
  }

  // Opened before the scans, so a log that cannot be written stops the run before a parameter is
  // deleted.
  TopologyLog log(TopologyLogPath(workFolder, kind.logName));
  if (!log.Good()) {
    WarnLogNotWritten(prompt, log, deleting);
    return;
  }
  long long count = 0;
  bool scanned = false;
  try {
    // Stays empty for a listing; for a deletion, leaving the block without Commit, by return or by
    // exception, rolls the deletes back.
    std::optional<dao::TransactionGuard> transaction;
    if (deleting) transaction.emplace(db);
    kind.writeHeader(log, deleting);
    // count is passed by reference, so the total written below and Report use what the scans left
    // in it.
    scanned = scans(db, scope, deleting, count, log);
    kind.writeTotal(log, count);
    // The log is closed before the commit, since the result decides whether the deletions it
    // records may stand.
    const bool logWritten = log.Close();
    if (!logWritten) {
      WarnLogNotWritten(prompt, log, deleting);
      return;  // a deletion is rolled back with the transaction
    }
    if (deleting) {
      // A listing with a failed scan goes on to Report, because what it found can still be shown;
      // a deletion must be complete or not happen.
      if (!scanned) {
        core::ShowWarning(prompt, kNothingDeleted);
        return;
      }
      transaction->Commit();
    }
  } catch (const std::exception& error) {
    // The transaction was destroyed when the try block was left, so the added line about deletions
    // holds by the time it is shown.
    core::ShowWarning(prompt, core::UnexpectedErrorText(kind.procedure, error, core::ContactNote::AfterDescription) +
                                  (deleting ? std::string("\n") + kNothingDeleted : ""));
    return;
  }
  // Reached after a commit or a finished listing; the log is closed by now, so an editor can open
  // the file.
  Report(prompt, launcher, kind, log, textEditor, count, scanned, deleting);
}

}  // namespace

void ListOrDeleteParamsNotMatchingProcessTopology(ui::Prompt& prompt, launcher::Launcher& launcher, dao::Database& db,
                                                  std::string_view workFolder, const std::string& textEditor,
                                                  const std::vector<std::string>& scenarios,
                                                  const dao::KeyedCollection<std::string>& regions, bool deleting) {
  // Both scans get the same count and log, so one log file covers the time-series and the
  // time-independent table.
  RunCheck(prompt, launcher, db, workFolder, textEditor, kParamsCheck, scenarios, regions, deleting,
           [&prompt](dao::Database& db, const Scope& scope, bool del, long long& count, TopologyLog& log) {
             const bool timeSeries = DisplayParamsNotMatchingProcessTopology(
                 prompt, db, ParamDataTable::TimeSeries, scope.scenarios, scope.regions, del, count, log);
             // A failed scan undoes the run's deletions, so a deleting run stops there; a listing goes on.
             if (!timeSeries && del) return false;
             const bool timeIndependent = DisplayParamsNotMatchingProcessTopology(
                 prompt, db, ParamDataTable::TimeIndependent, scope.scenarios, scope.regions, del, count, log);
             return timeSeries && timeIndependent;
           });
}

void ListOrDeleteCOM_GMAPParamsNotMatchingProcessTopology(ui::Prompt& prompt, launcher::Launcher& launcher,
                                                          dao::Database& db, std::string_view workFolder,
                                                          const std::string& textEditor,
                                                          const std::vector<std::string>& scenarios,
                                                          const dao::KeyedCollection<std::string>& regions,
                                                          bool deleting) {
  // The scan ignores the scope: in this check the scenarios and regions count only in building
  // tblProcessesTemp.
  RunCheck(prompt, launcher, db, workFolder, textEditor, kCOM_GMAPCheck, scenarios, regions, deleting,
           [&prompt](dao::Database& db, const Scope&, bool del, long long& count, TopologyLog& log) {
             return DeleteCOM_GMAPParamsNotMatchingProcessTopology(prompt, db, del, count, log);
           });
}

}  // namespace modDatabase
