#pragma once
// The library check dialog without its window: the four set-ups, the six rows with their status
// codes, the captions and the states of the buttons and check boxes, the two progress lines, the
// test run with its libcheck.log, and the operations the tests and the refresh report through.
// The window (frmCheckLibrary) forwards its events here and shows the state; tests drive the same
// events. The work lets window events run through a callback the window gives, so that Cancel and
// the close box act as a stop request between steps.
//
// The library dialogs own the instance they show (LibraryDialogs::Check()): its results stay
// readable after the dialog has closed, until the next set-up.

#include <QDateTime>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "database/open_model.h"
#include "database/session_port.h"
#include "library/collected_log.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace launcher {
class Launcher;
}
namespace library {

// Status codes of a row; the window draws each as its symbol in its colour.
inline constexpr const char* kStatusRunning = "6";   // hourglass, navy
inline constexpr const char* kStatusPassed = "ü";    // check mark, green
inline constexpr const char* kStatusWarnings = "L";  // frowning face, orange
inline constexpr const char* kStatusErrors = "û";    // cross, red
inline constexpr const char* kStatusSkipped = "ò";   // downward arrow, navy

inline constexpr int kCheckRowCount = 6;

// What each row runs: the component letter of its description, the component of its child item
// test, and that of its child parameter tests (time series, then time-independent; "" for none).
struct CheckRowTests {
  const char* label;
  const char* itemComponent;
  const char* parameterComponent;
};
extern const std::array<CheckRowTests, kCheckRowCount> kCheckRowTests;

struct CheckRow {
  std::string description;  // lblTestDescription
  std::string status;       // lblTestStatus: one of the status codes, or ""
};

// A status code with what it means in the dialog's set-up, for the legend under the rows.
struct StatusMeaning {
  std::string status;
  std::string caption;
};

struct CheckBoxState {
  bool visible = true;
  bool checked = true;
  bool enabled = true;
};

enum class CheckFocus { None, Update, Cancel };

// The controls as the window shows them.
struct CheckDialogControls {
  std::string caption;
  std::array<CheckRow, kCheckRowCount> rows;
  std::string updateCaption = "Update";  // cmdUpdate
  bool updateVisible = true;
  bool updateEnabled = true;
  std::string cancelCaption = "Cancel";  // cmdCancel
  std::string progress;                  // lblProgress
  std::string progress2;                 // lblProgress2
  std::vector<StatusMeaning> legend;     // the symbols a row may show, in the set-up's words
  CheckBoxState preserveChildParamFlaggedWithU;
  CheckBoxState autoRepairAndCompact;
  CheckFocus focus = CheckFocus::None;
};

class LibraryCheck;
class LibraryDialogs;

// What a showing of the dialog works on: the open model, as it stands (null while none is open; a
// refresh may compact the database and open it anew), the program's work folder, which takes the
// logs, the user's text editor, which shows them, the session that compacts and reopens the
// database after a refresh (none where the dialog never offers that), the dialogs that show the
// check's window and the prompt the check and the refresh speak through; a showing without the
// dialogs or the prompt raises, naming them.
struct CheckSubject {
  std::function<database::OpenModel*()> model;
  std::string workFolder;
  std::string textEditor;
  launcher::Launcher* launcher = nullptr;  // starts the text editor; none: asking to see a log raises
  database::SessionPort* session = nullptr;
  LibraryDialogs* dialogs = nullptr;
  ui::Prompt* prompt = nullptr;
};

// The tests a run calls for each row; tests of the dialog replace them.
struct ChildTestCalls {
  std::function<void(LibraryCheck&, const std::string& component)> items;
  std::function<void(LibraryCheck&, const std::string& component, bool timeIndependent)> parameters;
};

class LibraryCheck {
 public:
  using Clock = std::function<QDateTime()>;

  LibraryCheck();

  // --- Set-ups: each prepares the dialog on the subject, shows it modally and returns when it
  // has closed. `inDataMode`: the data page shows one of its data modes. ---
  void UpdateOnly(const CheckSubject& subject, bool inDataMode);
  void CheckBeforeUpdate(const CheckSubject& subject, bool initialLink);
  void CheckAfterUpdate(const CheckSubject& subject);
  void CheckNormally(const CheckSubject& subject);
  bool UpdatePressed() const { return m_bUpdatePressed; }
  bool UpdateSuccessful() const { return m_bUpdateSuccessful; }

  // --- Window events ---
  void Form_Load();
  // The first activation of a showing: with no database open, says so and asks to close;
  // in the check-before-update set-up it starts the test run.
  void Form_Activate();
  void cmdUpdate_Click();
  void cmdCancel_Click();
  // A request to close (Cancel or the close box): true when the dialog may close; while busy it is
  // a stop request instead and gives false.
  bool Form_Unload();
  // True once the dialog asked to close itself (after Cancel, Link or a failed activation).
  bool CloseRequested() const { return closeRequested_; }
  // The controls as shown: while busy, Update and the check boxes are disabled.
  CheckDialogControls Shown() const;
  // The window's own controls that the user changes: the two check boxes.
  CheckDialogControls controls;

  // --- What the window and the tests give ---
  // Lets pending window events run (and the window repaint); called between steps.
  std::function<void()> letEventsRun;
  // Shows the controls as they stand now, letting no other event run.
  std::function<void()> repaint;
  Clock clock;
  // Seconds since any fixed point, from a clock that never goes back: the refresh's timings.
  std::function<double()> seconds;
  ChildTestCalls tests;

  // --- For the tests and the refresh ---
  // What the showing works on; it is let go of when the dialog has closed.
  CheckSubject subject;
  // The subject's model; null while none is open.
  database::OpenModel* SubjectModel() const { return subject.model ? subject.model() : nullptr; }
  // The subject's model; raises error 91 while none is open.
  database::OpenModel& CheckedModel() const;
  // The subject's prompt; raises naming it when the subject has none.
  ui::Prompt& Prompt() const;
  void LetEventsRun();
  void Repaint();
  void PrintToLog(const std::string& text);
  void LogError(const std::string& text);
  void LogOK(const std::string& text);
  void LogWarning(const std::string& text);
  void PrintToRefreshLog(const std::string& text);
  // Row 1 to 6; other rows are left alone.
  void SetTestStatus(int row, const std::string& status);
  void RunTests();
  bool LogOpen() const { return log_.IsOpen(); }
  CollectedLog& RefreshLog() { return refreshLog_; }

  bool m_bUpdateOnly = false;
  bool m_bCheckBeforeUpdate = false;
  bool m_bInitialLink = false;
  bool m_bUpdateSuccessful = false;
  bool m_bUpdatePressed = false;
  bool m_bActivated = false;
  bool m_bBusy = false;
  bool m_bCancelRequested = false;
  bool m_bOverwriteU = false;
  dao::Database* m_dbTest = nullptr;
  int m_nItemErrors = 0;
  int m_nWarnings = 0;
  int m_nParamErrorsFound = 0;
  int m_nParamErrorsFixable = 0;
  int m_nChecksPassed = 0;
  int m_nTestsSkipped = 0;
  int m_nTestErrors = 0;
  int m_nTestWarnings = 0;
  int m_nTestOKs = 0;
  std::string m_sLogFile;

 private:
  void ShowModal();
  void SetUpCheck(const CheckSubject& subject, const std::string& caption, bool checkBeforeUpdate,
                  bool initialLink);
  std::vector<std::string> SummaryLines() const;
  // Runs the row's tests; a failure they do not handle is logged as an error of the row. False
  // when one was.
  bool RunRowTests(const CheckRowTests& row);
  void CloseLog();

  CollectedLog log_;
  CollectedLog refreshLog_;
  bool closeRequested_ = false;
  bool inDataMode_ = false;
};

}  // namespace library
