/*
 * Tests the library check's dialog logic without a real window or real component tests. A scripted
 * window receives each set-up: its script plays the user once the dialog is up, and its events
 * callback plays what happens while a run lets events through. Fake tests record their calls and
 * may log lines, raise counters or throw, and from these the check derives row statuses, summary
 * and log file. Answers to message boxes have to be queued before the call that asks, and a test
 * opens the database itself, since one needs it closed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "library/home_commands.h"
#include "library/library_check.h"
#include "library_model.h"
#include "scripted_check.h"

namespace {

using librarytest::ReadFile;
using librarytest::ScriptedCheckWindow;
using library::LibraryCheck;
using Strings = std::vector<std::string>;

// A check with a fixed clock and fake tests that record their calls; `act` says what a test of a
// component does.
class LibraryCheckTest : public librarytest::LibraryModelTest {
 protected:
  // Builds the model but leaves it unopened. The fakes turn each request into a key such as "items
  // W", "ts W" or "tid W", the flag choosing between the last two.
  void SetUp() override {
    LibraryModelTest::SetUp();
    Model({.templateFile = "TemplateTIMESMultiV6-Library.mdb"});
    check.clock = [] { return QDateTime(QDate(2026, 12, 13), QTime(10, 0, 0)); };
    check.tests.items = [this](LibraryCheck& c, const std::string& component) { Call(c, "items " + component); };
    check.tests.parameters = [this](LibraryCheck& c, const std::string& component, bool tid) {
      Call(c, (tid ? "tid " : "ts ") + component);
    };
  }
  // Records the call before running its action, so a call that throws is still listed. A key
  // without an entry in act is recorded and otherwise does nothing.
  void Call(LibraryCheck& c, const std::string& call) {
    calls.push_back(call);
    if (const auto found = act.find(call); found != act.end()) found->second(c);
  }
  // One status per row in row order; a row the run never reached gives an empty string.
  Strings Statuses() const {
    Strings statuses;
    for (const library::CheckRow& row : check.controls.rows) statuses.push_back(row.status);
    return statuses;
  }
  std::string Log() { return ReadFile(WorkFile("libcheck.log")); }
  // The closing question's text for a summary.
  static std::string Question(const std::string& summary) {
    return summary + "\r\n\r\nDo you wish to see the logfile?";
  }

  LibraryCheck check;
  ScriptedCheckWindow window;
  Strings calls;
  // Actions by the same key that is recorded in calls. They take the check as an argument so that
  // they can log to it or change its counters.
  std::map<std::string, std::function<void(LibraryCheck&)>> act;
};

TEST_F(LibraryCheckTest, EachSetUpHasItsCaptionsButtonsAndCheckBoxes) {
  Open();
  // Without activation the set-ups are compared as loaded. The two before-update set-ups otherwise
  // start their run without a press of Update, and no answer is queued here for the question that
  // ends a run.
  window.activate = false;
  struct Case {
    const char* name;
    std::function<void(bool inDataMode)> setUp;
    int dataMode;
    std::string caption, update, rowStart;
    bool updateEnabled, repairVisible, repairChecked, repairEnabled;
  } cases[] = {
      {"refresh", [this](bool inDataMode) { check.UpdateOnly(Subject(&window), inDataMode); }, 0,
       "Refresh Link between Library Region and Local Regions", "Update", "Update Child ", true, true, true, true},
      {"refresh in a data mode", [this](bool inDataMode) { check.UpdateOnly(Subject(&window), inDataMode); }, 2,
       "Refresh Link between Library Region and Local Regions", "Update", "Update Child ", true, true, false, false},
      {"first link", [this](bool) { check.CheckBeforeUpdate(Subject(&window), true); }, 0,
       "Check Compatibility/Integrity Before Initial Linking", "Link", "Check Integrity of Child ", false, false, false,
       true},
      {"relink", [this](bool) { check.CheckBeforeUpdate(Subject(&window), false); }, 0,
       "Check Compatibility/Integrity Before Linking, Updating", "Link and Update", "Check Integrity of Child ", false,
       false, false, true},
      {"after update", [this](bool) { check.CheckAfterUpdate(Subject(&window)); }, 0,
       "Check Compatibility/Integrity After Linking, Updating", "Check", "Check Integrity of Child ", true, false, false,
       true},
      {"check", [this](bool) { check.CheckNormally(Subject(&window)); }, 0,
       "Check Integrity between Library Region and Local Regions", "Check", "Check Integrity of Child ", true, false,
       false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Data mode 0 passes false and 2 passes true; just the two refresh cases use the argument,
    // which decides whether the repair box is ticked and enabled.
    c.setUp(c.dataMode > 0);
    const library::CheckDialogControls& shown = window.loaded;
    EXPECT_EQ(shown.caption, c.caption);
    EXPECT_EQ(shown.updateCaption, c.update);
    EXPECT_TRUE(shown.updateVisible);
    EXPECT_EQ(shown.updateEnabled, c.updateEnabled);
    EXPECT_EQ(shown.cancelCaption, "Cancel");
    EXPECT_EQ(shown.rows[0].description, c.rowStart + "Time Slices");
    EXPECT_EQ(shown.rows[5].description, c.rowStart + "User Constraints");
    EXPECT_TRUE(shown.preserveChildParamFlaggedWithU.checked);
    EXPECT_EQ(shown.autoRepairAndCompact.visible, c.repairVisible);
    EXPECT_EQ(shown.autoRepairAndCompact.checked, c.repairChecked);
    // The enabled state of a hidden box is not compared, so the last column of the table matters
    // for the refresh cases alone.
    if (c.repairVisible) EXPECT_EQ(shown.autoRepairAndCompact.enabled, c.repairEnabled);
    // The legend names every status a row of the set-up may show, in the set-up's words.
    Strings legend;
    for (const library::StatusMeaning& meaning : shown.legend) legend.push_back(meaning.status + " " + meaning.caption);
    // The row wording tells the kinds of set-up apart: updating has four statuses, while checking
    // has five, with warnings and skipped among them.
    const Strings expected = c.rowStart == "Update Child "
                                 ? Strings{"6 under way", "ü done", "û failed", "ò not done"}
                                 : Strings{"6 under way", "ü passed", "L warnings", "û errors", "ò skipped"};
    EXPECT_EQ(legend, expected);
  }
}

TEST_F(LibraryCheckTest, AFirstLinkSkipsEveryTestAndLinkCloses) {
  Open();
  const std::string summary =
      "0 Item error(s) were found\r\n0 Parameter error(s) were found\r\n0 Parameter error(s) are fixable\r\n"
      "0 warning(s) were generated\r\n6 test(s) were skipped\r\n0 check(s) passed";
  // Both ways out follow the same skipped run; they must differ in UpdatePressed alone, which
  // tells the caller whether to go on and link.
  for (bool link : {true, false}) {
    SCOPED_TRACE(link ? "Link pressed" : "closed");
    calls.clear();
    prompt.Press(ui::Answer::No);
    window.script = [&](LibraryCheck& c) {
      EXPECT_TRUE(c.Shown().updateEnabled);
      EXPECT_EQ(c.controls.focus, library::CheckFocus::Update);
      if (link)
        c.cmdUpdate_Click();
      else
        c.cmdCancel_Click();
      EXPECT_TRUE(c.CloseRequested());
    };
    check.CheckBeforeUpdate(Subject(&window), true);
    EXPECT_EQ(check.UpdatePressed(), link);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Statuses(), Strings(6, library::kStatusSkipped));
    EXPECT_EQ(prompt.Messages().back().text, Question(summary));
    EXPECT_EQ(prompt.Messages().back().title, "Testing Completed");
    EXPECT_EQ(prompt.Messages().back().buttons, ui::Buttons::YesNo);
    const std::string log = Log();
    size_t skipped = 0;
    // Counts the occurrences by searching again from one past the last hit, until find gives npos.
    for (size_t at = log.find("   Test Skipped\n"); at != std::string::npos; at = log.find("   Test Skipped\n", at + 1))
      ++skipped;
    EXPECT_EQ(skipped, 6u);
    // The log ends its lines with \n where the message box text has \r\n, so the summary string
    // above cannot be searched for as it stands.
    EXPECT_NE(log.find("\n6 test(s) were skipped\n"), std::string::npos);
  }
}

// Row statuses come from the lines logged for a component, the gravest one winning: W logs an
// error and an OK and shows errors, E shows warnings, D passed. T, H and C log nothing and so
// count as skipped.
TEST_F(LibraryCheckTest, ARunWritesTheGoldenLogAndCountsEachRowByItsLines) {
  Open();
  act["items W"] = [](LibraryCheck& c) {
    c.LogError("E1");
    c.LogOK("fine");
  };
  act["items E"] = [](LibraryCheck& c) { c.LogWarning("careful"); };
  act["items D"] = [](LibraryCheck& c) { c.LogOK("all good"); };
  // Raises the counters without logging a line: the row of D still shows passed, because its
  // status follows the lines and not these totals.
  act["tid D"] = [](LibraryCheck& c) {
    c.m_nParamErrorsFound += 2;
    c.m_nParamErrorsFixable += 1;
  };
  prompt.Press(ui::Answer::No);
  window.script = [](LibraryCheck& c) {
    // Leftover text, put there so that the check below proves the run clears it.
    c.controls.progress2 = "from the last step";
    c.cmdUpdate_Click();
    EXPECT_EQ(c.controls.cancelCaption, "Close");
    EXPECT_EQ(c.controls.progress, "Testing Completed");
    EXPECT_EQ(c.controls.progress2, "");
    EXPECT_FALSE(c.m_bBusy);
  };
  check.CheckNormally(Subject(&window));

  // The order is fixed: items, then ts, then tid for each component, with H and C having an items
  // test alone.
  EXPECT_EQ(calls, (Strings{"items W", "ts W", "tid W", "items E", "ts E", "tid E", "items D", "ts D", "tid D",
                            "items T", "ts T", "tid T", "items H", "items C"}));
  EXPECT_EQ(Statuses(), (Strings{library::kStatusErrors, library::kStatusWarnings, library::kStatusPassed,
                                 library::kStatusSkipped, library::kStatusSkipped, library::kStatusSkipped}));
  EXPECT_EQ(Log(), librarytest::ExpectedFile("libcheck_run.log"));
  EXPECT_EQ(prompt.Messages().back().title, "Testing Completed");
  EXPECT_FALSE(check.LogOpen());
  // The run must let go of its database pointer as well as close the log.
  EXPECT_EQ(check.m_dbTest, nullptr);
}

// A request to stop is noted during a test and obeyed between components. Pressed in "ts D", it
// still lets "tid D" run, so three rows are finished and the other three are never started.
TEST_F(LibraryCheckTest, CancelOrTheCloseBoxDuringATestStopsTheRunAfterIt) {
  Open();
  for (bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "Cancel");
    calls.clear();
    // Events also run at other moments, so the flag limits the press to the time when "ts D" is
    // letting them through.
    bool inTest3 = false;
    for (const char* component : {"W", "E", "D", "T", "H", "C"})
      act[std::string("items ") + component] = [](LibraryCheck& c) { c.LogOK("fine"); };
    act["ts D"] = [&](LibraryCheck& c) {
      inTest3 = true;
      c.LetEventsRun();
      inTest3 = false;
    };
    window.events = [&] {
      if (!inTest3) return;
      // While busy, Form_Unload returns false to refuse the close and merely asks the run to stop;
      // once the run is over, the script gets true from it.
      if (closeBox)
        EXPECT_FALSE(check.Form_Unload());
      else
        check.cmdCancel_Click();
      EXPECT_FALSE(check.CloseRequested());
    };
    window.script = [](LibraryCheck& c) {
      EXPECT_FALSE(c.Shown().updateEnabled);
      EXPECT_EQ(c.controls.cancelCaption, "Cancel");
      EXPECT_EQ(c.controls.progress, "Testing Cancelled");
      EXPECT_TRUE(c.Form_Unload());
    };
    prompt.Press(ui::Answer::No);
    check.CheckBeforeUpdate(Subject(&window), false);

    EXPECT_EQ(calls.back(), "tid D");
    // Rows never started keep an empty status, not the skipped one, though the summary counts them
    // as 3 skipped tests.
    EXPECT_EQ(Statuses(), (Strings{library::kStatusPassed, library::kStatusPassed, library::kStatusPassed, "", "", ""}));
    EXPECT_EQ(prompt.Messages().back().title, "Testing Cancelled");
    EXPECT_NE(prompt.Messages().back().text.find("3 test(s) were skipped\r\n3 check(s) passed"), std::string::npos);
    const std::string log = Log();
    EXPECT_NE(log.find("\n\n***** Testing Cancelled at 10:00:00 *****\n\n0 Item error(s)"), std::string::npos) << log;
    EXPECT_EQ(log.find("Test 4:"), std::string::npos);
    EXPECT_FALSE(check.UpdatePressed());
  }
}

// An exception from a test ends the run: it becomes an error line under the current test, counts
// as one item error, and the later rows stay empty. W shows skipped because its fake logged
// nothing. The summary is still written and the log closed, and the busy flag is dropped, without
// which Cancel could not close the dialog.
TEST_F(LibraryCheckTest, ATestFailingUnhandledIsLoggedAndTheDialogCanClose) {
  Open();
  act["items E"] = [](LibraryCheck& c) {
    c.LogOK("so far");
    throw dao::DbError(dao::err::kTableNotFound, "no such table tblGone");
  };
  prompt.Press(ui::Answer::No);
  window.script = [](LibraryCheck& c) {
    c.cmdUpdate_Click();
    EXPECT_FALSE(c.m_bBusy);
    c.cmdCancel_Click();
    EXPECT_TRUE(c.CloseRequested());
  };
  check.CheckNormally(Subject(&window));

  EXPECT_EQ(calls, (Strings{"items W", "ts W", "tid W", "items E"}));
  EXPECT_EQ(Statuses(), (Strings{library::kStatusSkipped, library::kStatusErrors, "", "", "", ""}));
  EXPECT_EQ(check.m_nItemErrors, 1);
  EXPECT_FALSE(check.LogOpen());
  const std::string log = Log();
  EXPECT_NE(log.find("Test 2: Check Integrity of Child Commodities\n   OK: so far\n   Error: no such table tblGone\n\n"
                     "Testing Completed at 10:00:00\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("\n1 Item error(s) were found\n"), std::string::npos);
}

TEST_F(LibraryCheckTest, UpdateAndTheCheckBoxesAreDisabledWhileBusy) {
  Open();
  int presses = 0;
  window.events = [&] {
    const library::CheckDialogControls shown = check.Shown();
    EXPECT_FALSE(shown.updateEnabled);
    EXPECT_FALSE(shown.preserveChildParamFlaggedWithU.enabled);
    EXPECT_FALSE(shown.autoRepairAndCompact.enabled);
    // Pressing on the first pass alone keeps the callback from pressing again each time events
    // run; "items W" counted once proves the press was ignored.
    if (presses++ == 0) check.cmdUpdate_Click();  // a second press is not a second run
  };
  prompt.Press(ui::Answer::No);
  window.script = [](LibraryCheck& c) { c.cmdUpdate_Click(); };
  check.CheckNormally(Subject(&window));
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "items W"), 1);
  EXPECT_TRUE(check.Shown().updateEnabled);
}

TEST_F(LibraryCheckTest, AFailingBuilderRunsNoTestAndClosesTheLog) {
  Open();
  // Takes away a table the run's preparation needs, so the failure comes before the first test.
  Db().DropTable("tblLibraryItemsTemp");
  prompt.Press(ui::Answer::OK);
  window.script = [](LibraryCheck& c) { c.cmdUpdate_Click(); };
  check.CheckNormally(Subject(&window));
  // Searching backwards from position 0 makes this a test for the start of the text; what follows
  // the colon is the error's own wording and is left open.
  EXPECT_EQ(prompt.Messages().back().text.rfind("Unexpected error in modOperatorParameter::BuildTableLibraryItemsTemp: ", 0),
            0u);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(check.LogOpen());
  EXPECT_FALSE(check.m_bBusy);
  EXPECT_EQ(Log(), "Log File created on 2026/12/13 at 10:00:00\n");
}

// Open is left out on purpose. The dialog has to close before its script would run, and no log
// file may be created.
TEST_F(LibraryCheckTest, WithoutADatabaseTheDialogSaysSoAndCloses) {
  prompt.Press(ui::Answer::OK);
  window.script = [](LibraryCheck&) { ADD_FAILURE() << "the dialog stayed open"; };
  check.CheckNormally(Subject(&window));
  EXPECT_EQ(prompt.Messages().back().text, "You must open a database before checking Library Technologies integrity!");
  EXPECT_EQ(prompt.Messages().back().title, "Database Not Open");
  EXPECT_TRUE(check.CloseRequested());
  EXPECT_FALSE(std::filesystem::exists(WorkFile("libcheck.log")));
}

TEST_F(LibraryCheckTest, TheMenuCommandsShowTheProgramsDialog) {
  Open();
  window.script = [](LibraryCheck& c) {
    // Unticking the preserve box must reach the run as its opposite, m_bOverwriteU being true.
    c.controls.preserveChildParamFlaggedWithU.checked = false;
    c.controls.autoRepairAndCompact.checked = false;
    c.cmdUpdate_Click();
    EXPECT_TRUE(c.m_bOverwriteU);
    c.cmdCancel_Click();
  };
  prompt.Press(ui::Answer::OK).Press(ui::Answer::No);  // the success message, the offer of the log
  EXPECT_TRUE(library::RefreshLibraryLink(Subject(&window), false));
  EXPECT_EQ(window.shown, 1);
  EXPECT_EQ(window.loaded.caption, "Refresh Link between Library Region and Local Regions");

  // Cancelling without a run asks nothing, so no answer is queued for this second dialog.
  window.script = [](LibraryCheck& c) { c.cmdCancel_Click(); };
  library::CheckLibraryNormally(Subject(&window));
  EXPECT_EQ(window.shown, 2);
  EXPECT_EQ(window.loaded.caption, "Check Integrity between Library Region and Local Regions");
}

// A check shown without library dialogs stops, naming them, where it once showed nothing.
TEST_F(LibraryCheckTest, ASetUpWithoutLibraryDialogsRaisesNamingThem) {
  Open();
  // Caught by hand because the text of the exception is compared, not just its type.
  try {
    check.CheckNormally(Subject());
    ADD_FAILURE() << "the check was shown";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "No LibraryDialogs is provided");
  }
  EXPECT_EQ(window.shown, 0);
}

}  // namespace
