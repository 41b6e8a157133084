/*
 * Drives the library check dialog from its state: a set-up stores the subject and flags, then
 * ShowModal hands the object to the dialogs and returns when the window has closed. Meanwhile the
 * window calls Form_Load, Form_Activate and the button handlers, which read those flags to choose
 * between refreshing, testing and merely recording the wish to link. RunTests works row by row and
 * lets events run between steps, so that a cancel request can be seen. Counters, statuses and
 * captions stay in the object for the window and the caller to read.
 */
#include "library/library_check.h"

#include <chrono>
#include <exception>
#include <stdexcept>
#include <utility>

#include "core/error_text.h"
#include "core/external_viewers.h"
#include "database/component_lookups.h"
#include "library/child_tests.h"
#include "library/library_dialogs.h"
#include "library/library_refresh.h"
#include "library/operator_work_tables.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"
#include "services/services.h"

namespace library {

// The order here gives the row numbers 1 to 6 of the dialog and the log. Rows 5 and 6 have an
// empty parameter component, so they run item tests only.
const std::array<CheckRowTests, kCheckRowCount> kCheckRowTests = {{
    {"W", "W", "W"},
    {"E", "E", "E"},
    {"D", "D", "D"},
    {"T", "T", "T"},
    {"H", "H", ""},
    {"C", "C", ""},
}};

namespace {

// Clears the busy flag however the work ends.
class BusyScope {
 public:
  explicit BusyScope(bool& busy) : busy_(busy) { busy_ = true; }
  // Sets false rather than the earlier value, so two scopes on the same flag must not nest.
  ~BusyScope() { busy_ = false; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  bool& busy_;
};

}  // namespace

LibraryCheck::LibraryCheck()
    : clock([] { return QDateTime::currentDateTime(); }),
      seconds([] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
      }),
      tests{TestChildItems, TestChildParameters} {}

// --- Set-ups ---

void LibraryCheck::UpdateOnly(const CheckSubject& shown, bool inDataMode) {
  subject = shown;
  inDataMode_ = inDataMode;
  controls.caption = "Refresh Link between Library Region and Local Regions";
  controls.updateCaption = "Update";
  m_bUpdateOnly = true;
  m_bCheckBeforeUpdate = false;
  // Cleared before the showing, so a cancelled refresh cannot report the success of an earlier
  // one.
  m_bUpdateSuccessful = false;
  ShowModal();
}

void LibraryCheck::CheckBeforeUpdate(const CheckSubject& shown, bool initialLink) {
  // Form_Load keeps this caption, as it writes "Check" only outside the check-before-update
  // set-up.
  controls.updateCaption = initialLink ? "Link" : "Link and Update";
  SetUpCheck(shown, initialLink ? "Check Compatibility/Integrity Before Initial Linking"
                         : "Check Compatibility/Integrity Before Linking, Updating",
             true, initialLink);
}

void LibraryCheck::CheckAfterUpdate(const CheckSubject& shown) {
  SetUpCheck(shown, "Check Compatibility/Integrity After Linking, Updating", false, false);
}

void LibraryCheck::CheckNormally(const CheckSubject& shown) {
  SetUpCheck(shown, "Check Integrity between Library Region and Local Regions", false, false);
}

void LibraryCheck::SetUpCheck(const CheckSubject& shown, const std::string& caption, bool checkBeforeUpdate,
                              bool initialLink) {
  subject = shown;
  inDataMode_ = false;
  controls.caption = caption;
  m_bUpdateOnly = false;
  m_bCheckBeforeUpdate = checkBeforeUpdate;
  m_bInitialLink = initialLink;
  ShowModal();
}

void LibraryCheck::ShowModal() {
  if (!subject.dialogs) throw std::logic_error("No LibraryDialogs is provided");
  if (!subject.prompt) throw std::logic_error("No Prompt is provided");
  m_bCancelRequested = false;
  m_bUpdatePressed = false;
  std::string ignored;
  // An exception that left RunTests after the log was opened can leave it open; it is closed here
  // and any write error is dropped.
  log_.Close(ignored);
  closeRequested_ = false;
  subject.dialogs->ShowCheckLibrary(*this);
  subject = {};
}

database::OpenModel& LibraryCheck::CheckedModel() const {
  database::OpenModel* model = SubjectModel();
  if (!model) throw dao::DbError(91, "Object variable or With block variable not set", "OpenModel");
  return *model;
}

ui::Prompt& LibraryCheck::Prompt() const {
  if (!subject.prompt) throw std::logic_error("No Prompt is provided");
  return *subject.prompt;
}

// --- Window events ---

void LibraryCheck::Form_Load() {
  // Lets the first activation of this showing do its work again.
  m_bActivated = false;
  const bool refresh = m_bUpdateOnly;
  // With no model open the rows name no component: the dialog only says so and closes.
  const database::OpenModel* model = SubjectModel();
  for (int row = 0; row < kCheckRowCount; ++row)
    controls.rows[row] = {std::string(refresh ? "Update Child " : "Check Integrity of Child ") +
                              (model ? basGlob::GetComponentTruePlural(*model, kCheckRowTests[row].label) : ""),
                          ""};
  controls.progress.clear();
  controls.progress2.clear();
  // A refresh step is done, failed or not done; a test passes, warns, fails or is skipped.
  if (refresh)
    controls.legend = {{kStatusRunning, "under way"}, {kStatusPassed, "done"}, {kStatusErrors, "failed"},
                       {kStatusSkipped, "not done"}};
  else
    controls.legend = {{kStatusRunning, "under way"}, {kStatusPassed, "passed"}, {kStatusWarnings, "warnings"},
                       {kStatusErrors, "errors"}, {kStatusSkipped, "skipped"}};
  controls.cancelCaption = "Cancel";
  controls.focus = CheckFocus::None;
  controls.preserveChildParamFlaggedWithU = {};
  controls.updateVisible = true;
  // In the check-before-update set-up the button stays disabled until RunTests has ended without
  // being cancelled.
  controls.updateEnabled = !m_bCheckBeforeUpdate;
  if (!refresh && !m_bCheckBeforeUpdate) controls.updateCaption = "Check";
  if (refresh) {
    // The values are visible, checked, enabled: in a data mode the box is still shown, but
    // unchecked and disabled.
    controls.autoRepairAndCompact = {true, !inDataMode_, !inDataMode_};
  } else {
    controls.autoRepairAndCompact.visible = false;
    controls.autoRepairAndCompact.checked = false;
  }
}

void LibraryCheck::Form_Activate() {
  // A window can be activated many times while open; the tests must not start again each time.
  if (m_bActivated) return;
  m_bActivated = true;
  const database::OpenModel* model = SubjectModel();
  if (!model || !model->ModelDatabase || !model->ModelDatabase->IsOpen()) {
    Prompt().Say("You must open a database before checking Library Technologies integrity!", ui::Buttons::OK,
                 ui::Icon::Exclamation, "Database Not Open");
    closeRequested_ = true;
    return;
  }
  // In the check-before-update set-up Update is still disabled here, so RunTests chooses the focus
  // later.
  if (controls.updateEnabled) controls.focus = CheckFocus::Update;
  if (m_bCheckBeforeUpdate) {
    RunTests();
    // The pointer is borrowed from the open model, so it is dropped as soon as the run ends.
    m_dbTest = nullptr;
  }
}

void LibraryCheck::cmdUpdate_Click() {
  // Events run during the work, so a second click can arrive here while busy and must not start a
  // nested run.
  if (m_bBusy || !controls.updateEnabled) return;
  if (m_bUpdateOnly) {
    BusyScope busy(m_bBusy);
    RefreshFromUpdateButton(*this);
  } else if (m_bCheckBeforeUpdate) {
    // Nothing is linked here: the press is recorded and the dialog closes, leaving the caller to
    // read UpdatePressed.
    m_bUpdatePressed = true;
    closeRequested_ = true;
  } else {
    RunTests();
    m_dbTest = nullptr;
  }
}

void LibraryCheck::cmdCancel_Click() {
  // While busy, Form_Unload only records the stop request and the dialog stays open.
  if (Form_Unload()) closeRequested_ = true;
}

bool LibraryCheck::Form_Unload() {
  if (!m_bBusy) return true;
  m_bCancelRequested = true;
  return false;
}

CheckDialogControls LibraryCheck::Shown() const {
  // Works on a copy, so the stored enabled states come back unchanged when the work ends.
  CheckDialogControls shown = controls;
  if (m_bBusy) {
    shown.updateEnabled = false;
    shown.preserveChildParamFlaggedWithU.enabled = false;
    shown.autoRepairAndCompact.enabled = false;
  }
  return shown;
}

// --- Log operations ---

void LibraryCheck::LetEventsRun() {
  if (letEventsRun) letEventsRun();
}

void LibraryCheck::Repaint() {
  if (repaint) repaint();
}

void LibraryCheck::PrintToLog(const std::string& text) { log_.Print(text); }

void LibraryCheck::LogError(const std::string& text) {
  PrintToLog("   Error: " + text);
  // Counts for the current row only; RunTests zeroes it before the row and adds it to the totals
  // afterwards.
  ++m_nTestErrors;
}

void LibraryCheck::LogOK(const std::string& text) {
  PrintToLog("   OK: " + text);
  ++m_nTestOKs;
}

void LibraryCheck::LogWarning(const std::string& text) {
  PrintToLog("   Warning: " + text);
  ++m_nTestWarnings;
}

void LibraryCheck::PrintToRefreshLog(const std::string& text) { refreshLog_.Print(text); }

void LibraryCheck::SetTestStatus(int row, const std::string& status) {
  if (row < 1 || row > kCheckRowCount) return;
  controls.rows[row - 1].status = status;
}

// --- The test run ---

void LibraryCheck::CloseLog() {
  std::string error;
  if (!log_.Close(error))
    core::ShowWarning(Prompt(), "The log file '" + log_.Path() + "' could not be written: " + error);
}

bool LibraryCheck::RunRowTests(const CheckRowTests& row) {
  try {
    tests.items(*this, row.itemComponent);
    // Looks at the first character, which is the terminating zero for an empty component.
    if (*row.parameterComponent) {
      tests.parameters(*this, row.parameterComponent, false);
      tests.parameters(*this, row.parameterComponent, true);
    }
    return true;
  } catch (const std::exception& error) {
    // Logging raises the row's error count, so the row shows as failed even if nothing else was
    // logged. Tests of the row after the throwing one do not run.
    LogError(core::ErrorOf(error).description);
    return false;
  }
}

std::vector<std::string> LibraryCheck::SummaryLines() const {
  return {std::to_string(m_nItemErrors) + " Item error(s) were found",
          std::to_string(m_nParamErrorsFound) + " Parameter error(s) were found",
          std::to_string(m_nParamErrorsFixable) + " Parameter error(s) are fixable",
          std::to_string(m_nWarnings) + " warning(s) were generated",
          std::to_string(m_nTestsSkipped) + " test(s) were skipped",
          std::to_string(m_nChecksPassed) + " check(s) passed"};
}

void LibraryCheck::RunTests() {
  BusyScope busy(m_bBusy);
  m_nItemErrors = m_nWarnings = m_nParamErrorsFound = m_nParamErrorsFixable = m_nChecksPassed = 0;
  // Starts at 6 and drops by one for each row that logged a result, so rows never reached count as
  // skipped: a run cancelled after two rows with results reports 4.
  m_nTestsSkipped = kCheckRowCount;
  m_dbTest = &database::DatabaseOf(CheckedModel());

  m_sLogFile = modUtilities::CombinePath(folders::ProgramPath(subject.workFolder), "libcheck.log");
  log_.Open(m_sLogFile);
  const auto time = [this] { return clock().toString("HH:mm:ss").toStdString(); };
  PrintToLog("Log File created on " + clock().toString("yyyy/MM/dd").toStdString() + " at " + time());

  const std::vector<std::string>& periods = CheckedModel().Periods.PeriodColumnNames;
  // The work tables are built before any row runs. The first build to fail ends the run with the
  // log closed, without a summary or the closing question.
  if (!modOperatorParameter::BuildTableLibraryItemsTemp(Prompt(), *m_dbTest) ||
      !modOperatorParameter::BuildTableMarkalToOperatorParameterDataTemp(Prompt(), *m_dbTest, periods, true) ||
      !modOperatorParameter::BuildTableMarkalToOperatorParameterDataTemp(Prompt(), *m_dbTest, periods, false)) {
    CloseLog();
    return;
  }

  bool stopped = false;
  for (int row = 1; row <= kCheckRowCount; ++row) {
    PrintToLog("");
    PrintToLog("Test " + std::to_string(row) + ": " + controls.rows[row - 1].description);
    m_nTestErrors = m_nTestOKs = m_nTestWarnings = 0;
    SetTestStatus(row, kStatusRunning);
    LetEventsRun();
    if (m_bCancelRequested) {
      stopped = true;
      break;
    }
    // For an initial link no test is called and the row counts as finished. All six rows then end
    // as skipped, with no errors or warnings.
    const bool finished = m_bInitialLink || RunRowTests(kCheckRowTests[row - 1]);
    m_nItemErrors += m_nTestErrors;
    m_nWarnings += m_nTestWarnings;
    // A row adds at most 1, however many OK lines it logged: 5 OKs count as one check passed, even
    // beside errors in the same row.
    m_nChecksPassed += std::min(m_nTestOKs, 1);
    if (m_nTestErrors > 0 || m_nTestWarnings > 0 || m_nTestOKs > 0) {
      // The worst result wins: 1 error and 3 warnings show as errors.
      SetTestStatus(row, m_nTestErrors > 0 ? kStatusErrors : m_nTestWarnings > 0 ? kStatusWarnings : kStatusPassed);
      --m_nTestsSkipped;
    } else {
      PrintToLog("   Test Skipped");
      SetTestStatus(row, kStatusSkipped);
    }
    // A test that failed unhandled ends the tests; the run goes on with its summary.
    if (!finished) break;
    LetEventsRun();
    if (m_bCancelRequested) {
      stopped = true;
      break;
    }
  }

  PrintToLog("");
  PrintToLog(stopped ? "***** Testing Cancelled at " + time() + " *****" : "Testing Completed at " + time());
  PrintToLog("");
  std::string summary;
  for (const std::string& line : SummaryLines()) {
    PrintToLog(line);
    summary += (summary.empty() ? "" : "\r\n") + line;
  }
  // Closed before the question below, so that the log is written out before the text editor opens
  // it.
  CloseLog();
  // The last test's step stays no longer than the run.
  controls.progress = stopped ? "Testing Cancelled" : "Testing Completed";
  controls.progress2.clear();
  controls.focus = CheckFocus::Cancel;

  if (m_bCheckBeforeUpdate) {
    // Errors do not block the update: any run that was not cancelled enables the button, but
    // errors or warnings leave the focus on Cancel. After a cancelled run it stays disabled.
    if (!stopped) {
      controls.updateEnabled = true;
      if (m_nItemErrors == 0 && m_nWarnings == 0) controls.focus = CheckFocus::Update;
    }
  } else {
    controls.cancelCaption = "Close";
  }
  // Lets the window show the final captions before the question covers it. The busy flag still
  // holds until this method returns, so Update cannot be pressed yet.
  LetEventsRun();
  if (Prompt().Say(summary + "\r\n\r\nDo you wish to see the logfile?", ui::Buttons::YesNo, ui::Icon::Question,
                   stopped ? "Testing Cancelled" : "Testing Completed") == ui::Answer::Yes)
    modFormUtilities::DisplayTextEditor(Prompt(), services::Need(subject.launcher, "Launcher"), subject.textEditor,
                                        m_sLogFile);
}

}  // namespace library
