/*
 * Updates the child items of the local regions from the library and logs how long each part took.
 * The button handler opens the log, runs the refresh, compacts the database if asked and then
 * offers the log for reading. The refresh builds its work tables first, then goes through the
 * check's rows in one transaction, so a stop or an error leaves no row half done. The steps share
 * the LibraryCheck, which carries the captions, the row statuses, the cancel request and the
 * success flag.
 */
#include "library/library_refresh.h"

#include <exception>

#include <QLocale>

#include "core/error_text.h"
#include "core/external_viewers.h"
#include "database/component_lookups.h"
#include "database/session_port.h"
#include "filters/rules_work_table.h"
#include "library/child_parameter_refresh.h"
#include "library/child_rows.h"
#include "library/library_check.h"
#include "library/library_technologies.h"
#include "library/operator_refresh.h"
#include "library/operator_work_tables.h"
#include "platform/dao/recordset.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"
#include "services/services.h"

namespace library {

namespace {

// One run of the operator update: the kind of data it works on, the operator, and the text that
// precedes its time in the log.
struct OperatorPass {
  bool timeIndependent;
  const char* op;
  const char* timeLabel;
};

// Passes run in the order listed: time series before time-independent, and the override last
// within each.
const OperatorPass kOperatorPasses[] = {
    {false, kOperatorAdd, "Time for UpdateChildItemParametersLinkedToLibraryForOperator mcComponentT, TS, OP_ADD: "},
    {false, kOperatorMultiply,
     "Time for UpdateChildItemParametersLinkedToLibraryForOperator mcComponentT, TS, OP_MULTIPLY: "},
    {false, kOperatorOverride,
     "Time for UpdateChildItemParametersLinkedToLibraryForOperator mcComponentT, TS, OP_OVERRIDE: "},
    {true, kOperatorAdd, "Time for UpdateChildItemParametersLinkedToLibraryForOperator mcComponentT, TID, OP_ADD: "},
    {true, kOperatorMultiply,
     "Time for UpdateChildItemParametersLinkedToLibraryForOperator mcComponentT, TID, OP_MULTIPLY: "},
    {true, kOperatorOverride,
     "Time for UpdateChildItemParametersLinkedToLibraryForOperator mcComponentT, TID, OP_OVERRIDE: "},
};

// The component whose row the refresh passes over.
constexpr const char* kTradeProcesses = "H";

void LogTime(LibraryCheck& check, const std::string& label, double start) {
  check.PrintToRefreshLog(label + FormatSeconds(check.seconds() - start) + " secs");
}

// Builds a work table in a transaction of its own; false, after the builder's message, when it
// could not, with the table as it was.
template <typename Build>
bool BuildWorkTable(dao::Database& db, Build build) {
  dao::TransactionGuard transaction(db);
  if (!build()) return false;
  transaction.Commit();
  return true;
}

// tblLibraryItemsTemp, the two operator work tables and tblRulesTemp, each with its time line;
// false after a failed build's "ERROR building" line.
bool BuildWorkTables(LibraryCheck& check, dao::Database& db) {
  // The builds run in a fixed order and stop at the first failure. The first three are committed
  // one by one, so those already built stay when a later one fails, and a cancelled refresh does
  // not undo them.
  const std::vector<std::string>& periods = check.CheckedModel().Periods.PeriodColumnNames;
  double start = check.seconds();
  if (!BuildWorkTable(db, [&] { return modOperatorParameter::BuildTableLibraryItemsTemp(check.Prompt(), db); })) {
    check.PrintToRefreshLog("ERROR building tblLibraryItemsTemp");
    return false;
  }
  LogTime(check, "Time to build tblLibraryItemsTemp: ", start);
  for (const bool timeIndependent : {true, false}) {
    const std::string table =
        std::string("tblTIMESToOperatorParameterDataTemp for ") + (timeIndependent ? "TID" : "TS");
    start = check.seconds();
    if (!BuildWorkTable(db, [&] {
          return modOperatorParameter::BuildTableMarkalToOperatorParameterDataTemp(check.Prompt(), db, periods,
                                                                                   timeIndependent);
        })) {
      check.PrintToRefreshLog("ERROR building " + table);
      return false;
    }
    LogTime(check, "Time to build " + table + ": ", start);
  }
  // Rules left by an earlier resolution would send the operator passes to the wrong rows.
  start = check.seconds();
  if (!modRatRule::PopulateTblRulesTemp(check.Prompt(), db, check.CheckedModel().Flags.NewGroup, "tblRulesTemp",
                                        {"_LIBRARY"}, {"BASE"}, {}, nullptr)) {
    check.PrintToRefreshLog("ERROR building tblRulesTemp");
    return false;
  }
  LogTime(check, "Time to Populate tblRulesTemp: ", start);
  return true;
}

// The six operator passes over the child technologies; false when the user stopped before one.
bool ApplyOperatorParameters(LibraryCheck& check, dao::Database& db, const std::vector<std::string>& technologies) {
  // Opened once and shared by all the passes, so tblRulesTemp must have been filled by
  // BuildWorkTables before.
  dao::Recordset rulesTemp = db.OpenTable("tblRulesTemp", "PrimaryKey");
  for (const OperatorPass& pass : kOperatorPasses) {
    check.controls.progress = OperatorPassCaption(check.CheckedModel(), "T", pass.timeIndependent, pass.op);
    // Letting events run gives a press of Cancel the chance to set m_bCancelRequested, so the test
    // must follow it.
    check.LetEventsRun();
    if (check.m_bCancelRequested) return false;
    const double start = check.seconds();
    UpdateChildItemParametersLinkedToLibraryForOperator(check, "T", pass.timeIndependent, pass.op, technologies,
                                                        rulesTemp);
    LogTime(check, pass.timeLabel, start);
  }
  return true;
}

// One row's work; false when the user stopped it between operator passes.
bool UpdateRow(LibraryCheck& check, dao::Database& db, const std::string& component) {
  // Component "H" gets only a time line, "T" gets the item update and then the operator passes on
  // the items it returned, and the others get the item update alone.
  const double start = check.seconds();
  const std::string plural = basGlob::GetComponentTruePlural(check.CheckedModel(), component);
  if (component == kTradeProcesses) {
    LogTime(check, "Time for NO UpdateChildItemsParams " + plural + ": ", start);
    return true;
  }
  const std::vector<std::string> libraryItems = UpdateChildItemsParams(check, component);
  LogTime(check, "Time for UpdateChildItemsParams " + plural + ": ", start);
  return component != "T" || ApplyOperatorParameters(check, db, libraryItems);
}

constexpr const char* kUndone = ": every change of this refresh has been undone.";

}  // namespace

// Updates the items themselves before their parameters, first time series and then
// time-independent. The list returned comes from the time-independent call; the time-series result
// is not used.
std::vector<std::string> UpdateChildItemsParams(LibraryCheck& check, const std::string& component) {
  const std::string description = basGlob::GetComponentDescription(check.CheckedModel(), component);
  check.controls.progress = "Updating Child " + description + " Items";
  check.controls.progress2.clear();
  modLibraryUtils::UpdateChildItemsFromLibraryParents(database::DatabaseOf(check.CheckedModel()), component);
  check.controls.progress = "Updating Child TS " + description + " Parameters";
  UpdateChildItemParametersLinkedToLibrary(check, component, false);
  check.controls.progress = "Updating Child TID " + description + " Parameters";
  return UpdateChildItemParametersLinkedToLibrary(check, component, true);
}

// A failed build returns before any row is touched, a stop rolls back and marks the current row
// skipped, and an error is shown in a box. m_bUpdateSuccessful is set only after the commit, and
// the button handler goes by it.
void UpdateLocalRegionsDataFromLibrary(LibraryCheck& check) {
  check.m_bUpdateSuccessful = false;
  // A stop asked of an earlier refresh of this showing does not stop this one.
  check.m_bCancelRequested = false;
  check.controls.cancelCaption = "Cancel";
  const double refreshStart = check.seconds();
  dao::Database& db = database::DatabaseOf(check.CheckedModel());
  // Stays 0 while the work tables are built and is past kCheckRowCount at the commit, so the
  // handler below can tell an error inside a row from one outside. It is declared before the try
  // for that reason.
  int row = 0;
  try {
    if (!BuildWorkTables(check, db)) return;
    // Opened after the work tables, whose builds are not part of it, and spans all rows: an error
    // in row 3 also undoes rows 1 and 2.
    dao::TransactionGuard transaction(db);
    for (row = 1; row <= kCheckRowCount; ++row) {
      check.SetTestStatus(row, kStatusRunning);
      check.LetEventsRun();
      const std::string component = kCheckRowTests[static_cast<size_t>(row - 1)].label;
      // The request is tested first, so a stop made before the row starts skips its work;
      // UpdateRow gives false for a stop between operator passes.
      if (check.m_bCancelRequested || !UpdateRow(check, db, component)) {
        transaction.Rollback();
        check.SetTestStatus(row, kStatusSkipped);
        check.controls.progress = "Update Cancelled";
        check.PrintToRefreshLog(std::string("Update Cancelled") + kUndone);
        return;
      }
      check.SetTestStatus(row, component == kTradeProcesses ? kStatusSkipped : kStatusPassed);
    }
    transaction.Commit();
  } catch (const std::exception& error) {
    // The guard went out of scope when the exception left the try block, so the changes are
    // already undone when this line is logged.
    if (row >= 1 && row <= kCheckRowCount) {
      check.SetTestStatus(row, kStatusErrors);
      check.PrintToRefreshLog(std::string("Error During Update") + kUndone);
    }
    const core::ErrorInfo info = core::ErrorOf(error);
    check.Prompt().Say("An error occurred during the update process:\r\n\r\nError #" + std::to_string(info.number) +
                           " - " + info.description,
                       ui::Buttons::OK, ui::Icon::Exclamation, "Error During Update");
    return;
  }
  check.m_bUpdateSuccessful = true;
  const std::string total = FormatSeconds(check.seconds() - refreshStart);
  check.controls.progress = "Update Successful";
  check.controls.progress2 = "Total Time for Update: " + total + " secs";
  check.PrintToRefreshLog("Total Time for UpdateLocalRegionsDataFromLibrary: " + total + " secs");
  check.controls.cancelCaption = "Close";
  check.controls.focus = CheckFocus::Cancel;
  check.LetEventsRun();
}

void RefreshFromUpdateButton(LibraryCheck& check) {
  const bool preserve = check.controls.preserveChildParamFlaggedWithU.checked;
  // The box asks to preserve and the flag means overwrite, so the value is inverted. It is set
  // before the refresh starts.
  check.m_bOverwriteU = !preserve;
  CollectedLog& log = check.RefreshLog();
  log.Open(modUtilities::CombinePath(folders::ProgramPath(check.subject.workFolder), "RefreshLinkSummary.log"));
  const QDateTime now = check.clock();
  // A log for people: the long date and hours and minutes with AM or PM, in English whatever the locale.
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  // With AP in the format, hh counts to 12, so 14:05 is written as 02:05 PM.
  log.Print("Refresh Link Log File created on " + english.toString(now, "dddd, MMMM d, yyyy").toStdString() +
            " at " + english.toString(now, "hh:mm AP").toStdString());
  log.Print("");
  log.Print(std::string("Preserve Child Item Parameter Instances Flagged with U: ") + (preserve ? "YES" : "NO"));
  log.Print("");

  UpdateLocalRegionsDataFromLibrary(check);

  if (check.m_bUpdateSuccessful) {
    std::string message = "Data for Child Items in Local Regions has been updated from the Library Region.";
    // Compaction is considered only after the refresh has succeeded, when its transaction is
    // already committed and closed.
    if (check.controls.autoRepairAndCompact.checked) {
      check.controls.progress = "Please wait: carrying out Repair and Compact Database...";
      check.controls.progress2.clear();
      check.LetEventsRun();
      const double start = check.seconds();
      // A failed compaction has been reported, and is not claimed done.
      if (database::RequiredSession(check.subject.session).CompactAndReopen().compacted) {
        const std::string line =
            "Time to carry out Repair and Compact: " + FormatSeconds(check.seconds() - start) + " secs";
        check.controls.progress2 = line;
        check.PrintToRefreshLog(line);
        message += "\r\n\r\nThe database has been Repaired and Compacted.";
      }
    }
    check.Prompt().Say(message, ui::Buttons::OK, ui::Icon::Information, "Data for Child Items Updated from Library");
  }

  // Taken before the log is closed, because the warning and the text editor below still need it.
  const std::string path = log.Path();
  std::string error;
  if (!log.Close(error))
    core::ShowWarning(check.Prompt(), "The log file '" + path + "' could not be written: " + error);
  // The launcher is required only after a Yes, so a set-up without one can still run the refresh.
  if (check.Prompt().Say("Do you wish to examine the 'Refresh Link' LogFile?", ui::Buttons::YesNo,
                         ui::Icon::Question) == ui::Answer::Yes)
    modFormUtilities::DisplayTextEditor(check.Prompt(), services::Need(check.subject.launcher, "Launcher"),
                                        check.subject.textEditor, path);
}

}  // namespace library
