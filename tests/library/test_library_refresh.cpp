// The refresh of the children from the library region as the Update button runs it: rows, passes,
// statuses, the log, stops, errors and the repair that may follow.

#include <gtest/gtest.h>

#include "library/library_refresh.h"
#include "library/operator_refresh.h"
#include "refresh_model.h"
#include "support/scripted_check_window.h"
#include "support/compaction_double.h"
#include "support/items_filter_rows.h"

namespace {

using library::LibraryCheck;
using librarytest::Strings;
using librarytest::Value;

// In every scripted run here this question comes last, after a success, a cancel or an error, so
// each run needs a closing No among its prepared answers.
const std::string kLogQuestion = "Do you wish to examine the 'Refresh Link' LogFile?";
const std::string kSuccess = "Data for Child Items in Local Regions has been updated from the Library Region.";

// Parents of every refreshed component, a "U" child row of P1, and two operator parameters of the
// filter F1 (P1): "+" 1 on NCAP_COST and "×" 2 on PRC_CAPACT in REGION1.
class LibraryRefresh : public librarytest::RefreshModelTest {
 protected:
  // The library rows are the source values and the operator rows change them on the way down: 10
  // and 20 plus OPA's 1 give 11 and 21, and 31.5 times OPM's 2 gives 63. The expected rows of the
  // tests rest on these numbers.
  void SetUp() override {
    RefreshModelTest::SetUp();
    Single({.region = "_LIBRARY", .parameter = "G_YRFR", .items = {"-", "-", "-", "-", "WINTER"}}, 0.25);
    Series({.region = "_LIBRARY", .parameter = "COM_PROJ", .items = {"-", "C1"}}, {5.0, 6.0});
    Series({.region = "_LIBRARY", .parameter = "PRC_ACTFLO", .items = {"P1", "-", "G1"}}, {1.0, 2.0});
    Series({.region = "_LIBRARY", .parameter = "NCAP_COST", .items = {"P1"}}, {10.0, 20.0});
    Single({.region = "_LIBRARY", .parameter = "PRC_CAPACT", .items = {"P1"}}, 31.5);
    Series({.region = "_LIBRARY", .parameter = "UC__RHST", .items = {"U1"}}, {3.0, 4.0});
    // The one child row that exists before the refresh. Its tag U decides whether it stays at 1.0
    // or is replaced by 11.0 and 21.0.
    Series({.parameter = "NCAP_COST", .items = {"P1"}}, {1.0, 1.0}, "U");
    dao::Database& db = model().Db();
    testsupport::AddItemsFilter(db, "F1", "P1 only", "Like \"P1*\"");
    for (const auto& [name, parameter, kind, tid] :
         {std::tuple{"OPA", "NCAP_COST", library::kOperatorAdd, false},
          std::tuple{"OPM", "PRC_CAPACT", library::kOperatorMultiply, true}}) {
      db.Execute("INSERT INTO tblParamOperatorParams (Parameter) VALUES (?)", {name});
      db.Execute("INSERT INTO tblMapOperatorParamsToTIMESParams (OperatorParameter, Parameter, OperatorType, TID, "
                 "Component, TechFilter) VALUES (?, ?, ?, ?, 'T', 'F1')",
                 {name, parameter, kind, tid});
    }
    // The operators' own values lie in the same tables as the data, so the row comparisons below
    // filter OPA and OPM out.
    Series({.parameter = "OPA"}, {1.0, 1.0});
    Single({.parameter = "OPM"}, 2.0);
    Open();
    // A fixed time keeps the date in the log's heading the same on every run.
    check_.clock = [] { return QDateTime(QDate(2026, 12, 13), QTime(10, 0, 0)); };
    // Each reading is 0.75 later than the last, so a step timed by two successive readings takes
    // "0.75 secs". The counter is not reset between refreshes, but 0.75 is exact in binary, so the
    // differences stay the same.
    check_.seconds = [this] { return ticks_++ * 0.75; };
    // A waiting cancel is delivered before onEvents runs, so a press asked for there arrives at
    // the next events, not within the same call. The flag is cleared before the click so that one
    // request gives one press.
    window.events = [this] {
      if (pendingCancel_) {
        pendingCancel_ = false;
        check_.cmdCancel_Click();
      }
      if (onEvents) onEvents();
    };
  }

  // The user presses Update once the dialog is shown, then the script goes on.
  void Refresh(bool preserve = true, bool repair = false, std::function<void(LibraryCheck&)> after = {}) {
    // The script captures by value, as it runs later, from inside UpdateOnly. The boxes are set
    // before the click so that the refresh finds them as the test wants.
    window.script = [=](LibraryCheck& c) {
      c.controls.preserveChildParamFlaggedWithU.checked = preserve;
      c.controls.autoRepairAndCompact.checked = repair;
      c.cmdUpdate_Click();
      if (after) after(c);
    };
    library::CheckSubject subject = Subject(&window);
    subject.session = &session;
    // The script has run when this returns, so the tests can check statuses, log and tables
    // straight after Refresh.
    check_.UpdateOnly(subject, false);
  }
  // A press on Cancel while the work runs: the window sees it at the next events.
  void CancelWhile(std::function<bool()> working) {
    onEvents = [this, working] {
      if (working()) pendingCancel_ = true;
    };
  }
  // One entry for each row of the dialog, in order. An empty string marks a row the refresh did
  // not reach.
  Strings Statuses() const {
    Strings statuses;
    for (const library::CheckRow& row : check_.controls.rows) statuses.push_back(row.status);
    return statuses;
  }
  // Read from disk at each call, so after a second refresh in the same test it gives that
  // refresh's log.
  std::string Log() { return testsupport::ReadFile(WorkFile("RefreshLinkSummary.log")); }

  testsupport::ScriptedCheckWindow window;
  testsupport::CompactionDouble session;
  std::function<void()> onEvents;

 private:
  int ticks_ = 0;
  bool pendingCancel_ = false;
};

const char* const kDone = library::kStatusPassed;
const char* const kSkipped = library::kStatusSkipped;

TEST_F(LibraryRefresh, AWholeRefreshUpdatesEveryComponentAndWritesTheGoldenLog) {
  const std::string golden =
      testsupport::ReadFile(std::string(std::getenv("ZORVEL_SOURCE_DIR")) + "/tests/library/expected/refresh_link.log");
  // The order matters: both runs use one database, and the overwriting run replaces the U row that
  // the preserving run has to find. The second run also shows that operators start from the
  // parent's value: S2 stays at 11.0 and does not become 12.0.
  for (const bool preserve : {true, false}) {
    SCOPED_TRACE(preserve ? "preserving U rows" : "overwriting U rows");
    prompt.Press(ui::Answer::OK).Press(ui::Answer::No);
    Refresh(preserve);
    EXPECT_TRUE(check_.UpdateSuccessful());
    // A skipped row does not stand in the way of a successful update.
    EXPECT_EQ(Statuses(), (Strings{kDone, kDone, kDone, kDone, kSkipped, kDone}));
    EXPECT_EQ(check_.controls.progress, "Update Successful");
    EXPECT_EQ(check_.controls.cancelCaption, "Close");
    // Messages pile up over both runs of the loop, so they are counted from the end: the success
    // message, then the log question.
    EXPECT_EQ(prompt.Messages().end()[-2].text, kSuccess);
    EXPECT_EQ(prompt.Messages().end()[-2].title, "Data for Child Items Updated from Library");
    EXPECT_EQ(prompt.Texts().back(), kLogQuestion);
    std::string expected = golden;
    // The six characters replaced are the colon, the space, YES and the line feed. Nothing else in
    // the log may differ between the two runs.
    if (!preserve) expected.replace(expected.find(": YES\n"), 6, ": NO\n");
    EXPECT_EQ(Log(), expected);
    const std::string cost = preserve ? "REGION1 BASE NCAP_COST P1,-,-,-,-,- U 1.0 1.0"
                                      : "REGION1 BASE NCAP_COST P1,-,-,-,-,- + 11.0 21.0";
    // REGION2 gets the plain 10.0 and 20.0 with tag L, since the operator values belong to
    // REGION1.
    EXPECT_EQ(Rows("tblTDATA", "Parameter NOT IN ('OPA')"),
              (Strings{"REGION1 BASE COM_PROJ -,C1,-,-,-,- L 5.0 6.0", cost,
                       "REGION1 BASE PRC_ACTFLO P1,-,G1,-,-,- L 1.0 2.0", "REGION1 BASE UC__RHST U1,-,-,-,-,- L 3.0 4.0",
                       "REGION1 S2 COM_PROJ -,C1,-,-,-,- L 5.0 6.0", "REGION1 S2 NCAP_COST P1,-,-,-,-,- + 11.0 21.0",
                       "REGION1 S2 PRC_ACTFLO P1,-,G1,-,-,- L 1.0 2.0", "REGION1 S2 UC__RHST U1,-,-,-,-,- L 3.0 4.0",
                       "REGION2 BASE NCAP_COST P1,-,-,-,-,- L 10.0 20.0"}));
    EXPECT_EQ(Rows("tblTIDDATA", "Parameter NOT IN ('OPM')"),
              (Strings{"REGION1 BASE G_YRFR -,-,-,-,WINTER,- L 0.25", "REGION1 BASE PRC_CAPACT P1,-,-,-,-,- × 63.0",
                       "REGION1 S2 G_YRFR -,-,-,-,WINTER,- L 0.25", "REGION1 S2 PRC_CAPACT P1,-,-,-,-,- × 63.0",
                       "REGION2 BASE PRC_CAPACT P1,-,-,-,-,- L 31.5"}));
    EXPECT_EQ(Db().Scalar("SELECT Description FROM tblITEMS WHERE Region = 'REGION1' AND Item = 'U1'").TextOr(),
              "Parent U1");
    EXPECT_EQ(session.compactions, 0);
  }
}

const std::string kCancelledLine = "Update Cancelled: every change of this refresh has been undone.\n";

TEST_F(LibraryRefresh, CancelDuringARowEndsTheRefreshUndoingItAndUpdateRunsAgain) {
  const testsupport::TableDigests before = Digests();
  // The press is asked for while the second row runs. That row is still finished and marked done,
  // the third is marked skipped and the rest stay blank.
  CancelWhile([this] { return check_.controls.rows[1].status == library::kStatusRunning; });
  prompt.Press(ui::Answer::No).Press(ui::Answer::OK).Press(ui::Answer::No);
  Refresh(true, true, [this, &before](LibraryCheck& c) {
    EXPECT_FALSE(c.UpdateSuccessful());
    EXPECT_EQ(Statuses(), (Strings{kDone, kDone, kSkipped, "", "", ""}));
    EXPECT_EQ(c.controls.progress, "Update Cancelled");
    // A cancelled refresh shows no success message, only the question about the log, which is why
    // the first prepared answer is No.
    EXPECT_EQ(prompt.Texts(), Strings{kLogQuestion});
    EXPECT_EQ(session.compactions, 0);
    const std::string log = Log();
    EXPECT_NE(log.find("Time for UpdateChildItemsParams Commodities: "), std::string::npos);
    EXPECT_EQ(log.find("Commodity Groups"), std::string::npos);
    EXPECT_EQ(log.find("Total Time"), std::string::npos);
    EXPECT_EQ(log.substr(log.size() - kCancelledLine.size()), kCancelledLine);
    EXPECT_EQ(Digests(), before) << "the time slices' row done is undone";
    // Without this the second update would be cancelled too, as its second row also passes through
    // the running status.
    onEvents = {};
    c.cmdUpdate_Click();
  });
  EXPECT_TRUE(check_.UpdateSuccessful());
  // The one compaction comes from the second update. The cancelled one did none although repair
  // was checked.
  EXPECT_EQ(session.compactions, 1);
}

TEST_F(LibraryRefresh, CancelDuringAnOperatorPassEndsTheRefreshAfterThatPassUndoingIt) {
  const testsupport::TableDigests before = Digests();
  // The pass is recognised by its caption in the progress text, so the caption is built by the
  // same function and not written out here.
  const std::string multiply = library::OperatorPassCaption(TheModel(), "T", false, library::kOperatorMultiply);
  CancelWhile([this, multiply] { return check_.controls.progress == multiply; });
  prompt.Press(ui::Answer::No);
  Refresh();
  EXPECT_EQ(Statuses(), (Strings{kDone, kDone, kDone, kSkipped, "", ""}));
  const std::string log = Log();
  // The pass under way is completed and timed, and the override pass that would follow is not
  // begun.
  EXPECT_NE(log.find("mcComponentT, TS, OP_MULTIPLY: "), std::string::npos);
  EXPECT_EQ(log.find("mcComponentT, TS, OP_OVERRIDE: "), std::string::npos);
  EXPECT_EQ(log.substr(log.size() - kCancelledLine.size()), kCancelledLine);
  EXPECT_EQ(Digests(), before) << "the rows and passes done are undone";
}

TEST_F(LibraryRefresh, AWorkTableThatCannotBeBuiltEndsTheRefreshBeforeAnyRow) {
  Db().DropTable("tblTIMESToOperatorParameterTDataTemp");
  const testsupport::TableDigests before = Digests();
  prompt.Press(ui::Answer::OK).Press(ui::Answer::No);
  Refresh();
  EXPECT_EQ(prompt.Texts().front().rfind("Unexpected error in modOperatorParameter::BuildTableMarkalToOperatorParameterDataTemp: ", 0), 0u);
  // All six rows are blank because the work tables are built before the first row starts.
  EXPECT_EQ(Statuses(), Strings(6, ""));
  EXPECT_FALSE(check_.UpdateSuccessful());
  EXPECT_EQ(Digests(), before);
  // The log stops at the failed table: the two builds before it are timed, and no line about
  // undoing follows, since no row had begun.
  EXPECT_EQ(Log(),
            "Refresh Link Log File created on Sunday, December 13, 2026 at 10:00 AM\n\n"
            "Preserve Child Item Parameter Instances Flagged with U: YES\n\n"
            "Time to build tblLibraryItemsTemp: 0.75 secs\n"
            "Time to build tblTIMESToOperatorParameterDataTemp for TID: 0.75 secs\n"
            "ERROR building tblTIMESToOperatorParameterDataTemp for TS\n");
}

TEST_F(LibraryRefresh, ARulesTableThatCannotBeFilledEndsTheRefreshBeforeAnyRow) {
  Db().DropTable("tblRulesTemp");
  const testsupport::TableDigests before = Digests();
  prompt.Press(ui::Answer::OK).Press(ui::Answer::No);
  Refresh();
  EXPECT_EQ(prompt.Texts().front().rfind("Unexpected error in modRatRule::PopulateTblRulesTemp", 0), 0u);
  EXPECT_EQ(Statuses(), Strings(6, ""));
  EXPECT_FALSE(check_.UpdateSuccessful());
  EXPECT_EQ(Digests(), before);
  const std::string log = Log();
  EXPECT_EQ(log.substr(log.size() - std::string("ERROR building tblRulesTemp\n").size()), "ERROR building tblRulesTemp\n");
}

TEST_F(LibraryRefresh, AnErrorInARowUndoesTheWholeRefreshAndIsShown) {
  // The trigger spares _LIBRARY and fires only when a child row of PRC_ACTFLO is inserted, so the
  // first two rows are done before the error.
  Db().Execute("CREATE TRIGGER planted BEFORE INSERT ON tblTDATA WHEN NEW.Parameter = 'PRC_ACTFLO' "
               "AND NEW.Region <> '_LIBRARY' BEGIN SELECT RAISE(ABORT, 'planted'); END");
  const testsupport::TableDigests before = Digests();
  prompt.Press(ui::Answer::OK).Press(ui::Answer::No);
  Refresh(true, true);
  EXPECT_EQ(Statuses(), (Strings{kDone, kDone, library::kStatusErrors, "", "", ""}));
  EXPECT_EQ(prompt.Messages().front().title, "Error During Update");
  EXPECT_EQ(prompt.Texts().front().rfind("An error occurred during the update process:\r\n\r\nError #", 0), 0u);
  EXPECT_NE(prompt.Texts().front().find("planted"), std::string::npos);
  EXPECT_FALSE(check_.UpdateSuccessful());
  EXPECT_EQ(session.compactions, 0);
  EXPECT_EQ(Digests(), before) << "the commodities' row done before is undone too";
  const std::string undone = "Error During Update: every change of this refresh has been undone.\n";
  const std::string log = Log();
  EXPECT_EQ(log.substr(log.size() - undone.size()), undone);
}

TEST_F(LibraryRefresh, ASuccessRepairsWhenAskedAndAFailedSecondRefreshDoesNot) {
  // Two answers for each of the two refreshes: the first refresh's success message or the second's
  // error, then the log question.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::No).Press(ui::Answer::OK).Press(ui::Answer::No);
  Refresh(true, true, [this](LibraryCheck& c) {
    EXPECT_EQ(session.compactions, 1);
    EXPECT_NE(Log().find("\nTime to carry out Repair and Compact: "), std::string::npos);
    EXPECT_EQ(prompt.Texts()[0], kSuccess + "\r\n\r\nThe database has been Repaired and Compacted.");
    EXPECT_EQ(c.controls.progress2.rfind("Time to carry out Repair and Compact: ", 0), 0u);
    // Planted only now, so that the first refresh succeeds and the second fails at its first
    // update of tblTDATA.
    Db().Execute("CREATE TRIGGER planted BEFORE UPDATE ON tblTDATA BEGIN SELECT RAISE(ABORT, 'planted'); END");
    c.cmdUpdate_Click();
  });
  EXPECT_FALSE(check_.UpdateSuccessful());
  EXPECT_EQ(session.compactions, 1);
  // Messages 0 and 1 belong to the first refresh, so the second one's error is number 2.
  EXPECT_EQ(prompt.Messages()[2].title, "Error During Update");
  EXPECT_EQ(Log().find("Repair"), std::string::npos);
}

}  // namespace
