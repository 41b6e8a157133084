/*
 * The tests run whole bulk copies between regions on a library model and check what each outcome
 * leaves behind: a committed copy with its commodities, stamp and log, or a failed or cancelled
 * one with the database unchanged. A request is built, handed to RunBulkCopy with a log, a clock
 * and an optional progress object, and the result is then compared with the tables, the messages
 * and the log. Failures are forced by temporary triggers, and unchanged data is shown by table
 * digests taken before and after. The last tests call the reading of operator values and the
 * closing notes on their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "copy/bulk_copy.h"
#include "copy/modify_data.h"
#include "database/component_lookups.h"
#include "library_copy_model.h"
#include "support/missing_items.h"
#include "support/table_digests.h"

namespace {

using copyitems::BulkCopyOutcome;
using copyitems::BulkCopyRequest;
using copyitems::CopyLog;
using Rows = std::vector<std::string>;


// A clock whose every reading is a quarter of a second after the one before.
copyitems::CopyClock Ticking() {
  // The counter is held by a shared pointer, so copies of the clock go on with the same count
  // instead of each starting again. The readings are 0.25, 0.5, 0.75 and so on, which makes the
  // times in the log the same at every run.
  auto now = std::make_shared<double>(0);
  return [now] { return *now += 0.25; };
}

// Cancel is pressed once the text names the region.
class CancelAt : public core::Progress {
 public:
  explicit CancelAt(std::string region) : region_(std::move(region)) {}
  void Show(const std::string& text, double) override {
    // The flag stays set once the text has matched. The matching text is recorded too, so the last
    // entry in texts shows where the cancel was asked for.
    if (text.ends_with(" region " + region_)) cancelled_ = true;
    texts.push_back(text);
  }
  // This only reports the wish; the copy stops when it next asks.
  bool CancelRequested() override { return cancelled_; }
  Rows texts;

 private:
  std::string region_;
  bool cancelled_ = false;
};

class BulkCopy : public copytest::LibraryCopyTest {
 protected:
  // The base class sets up the model first, because the lookups are loaded from it.
  void SetUp() override {
    LibraryCopyTest::SetUp();
    basGlob::LoadComponentLookups(TheModel());
  }
  // Every library process from _LIBRARY in BASE into the regions, as the dialog hands them over.
  static BulkCopyRequest Processes(std::int32_t mode, std::vector<std::string> regions) {
    // Modes from 5 upwards become update requests: the tests use 2 for a copy and 6 for an update
    // of children that exist already.
    BulkCopyRequest request{.mode = mode, .updateOnly = mode >= 5, .tab = {"T", 31, "1"}, .commodityTab = {"E", 11, "2"}};
    // Origin and destination scenario are both BASE, so the copy runs from one region to others
    // within a single scenario.
    request.chosen = {.OKPressed = true, .OriginScenarioSelected = "BASE", .OriginRegionSelected = "_LIBRARY",
                      .DestinationScenarioSelected = "BASE", .RegionsSelected = std::move(regions)};
    for (const auto& [process, values] : copytest::kLibraryProcesses) request.chosen.ItemList.push_back(process);
    request.chosen.NoItemsInList = static_cast<std::int32_t>(request.chosen.ItemList.size());
    return request;
  }
  // Gives the cost row as one text, operator first and then the two periods, such as "+ 14 26"; %g
  // drops the decimals of whole numbers. If there is no such row, at(0) throws and the test fails
  // instead of comparing an empty text.
  std::string Child(const std::string& region, const std::string& process) {
    return testsupport::QueryColumn(Db(),
                                    "SELECT LibraryOperator || ' ' || printf('%g', T2005) || ' ' || printf('%g', T2010) "
                                    "FROM tblTDATA WHERE Region = ? AND Item1 = ? AND Parameter = 'NCAP_COST' AND "
                                    "ScenarioName = 'BASE' AND Item5 = '-'",
                                    {region, process})
        .at(0);
  }
  dao::Value Stamp() { return Db().Scalar("SELECT ModifyDate FROM tblScenarios WHERE ScenarioName = 'BASE'"); }
};

TEST_F(BulkCopy, LibraryProcessesComeWithTheirCommoditiesAndEveryStageIsTimed) {
  // Emptied first, so that a stamp found afterwards must come from this copy.
  Db().Execute("UPDATE tblScenarios SET ModifyDate = NULL");
  int refreshed = 0;
  BulkCopyRequest request = Processes(2, {"REGION1", "REGION2"});
  // One refresh is expected for the whole run, not one for each of the two regions.
  request.refreshList = [&] { ++refreshed; };
  CopyLog log;
  const copyitems::BulkCopyResult result = copyitems::RunBulkCopy(prompt, TheModel(), request, log, Ticking(), nullptr);
  EXPECT_EQ(result.outcome, BulkCopyOutcome::Committed);
  EXPECT_TRUE(result.commoditiesCopied);
  EXPECT_TRUE(result.ambiguity);
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(Child("REGION1", "PADD"), "+ 14 26") << "the filters resolved into the rules table";
  EXPECT_EQ(Child("REGION1", "POUT"), "L 10 20");
  // LC arrives in both regions with the same flags, 5, that it has in _LIBRARY.
  EXPECT_EQ(testsupport::QueryColumn(Db(), "SELECT Region || ' ' || GroupFlags FROM tblSETS WHERE Item = 'LC' AND "
                                           "ScenarioName = 'BASE' ORDER BY Region"),
            (Rows{"_LIBRARY 5", "REGION1 5", "REGION2 5"}));
  EXPECT_FALSE(Stamp().IsNullOrEmpty());
  // The stored log holds the times of the stages, so it depends on the artificial clock: one more
  // or one fewer clock reading in the copy shifts the times that follow.
  copytest::ExpectGolden("bulk_copy_library_processes.log", log.Text());
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
}

TEST_F(BulkCopy, AFailureInTheThirdOfFourRegionsLeavesTheDatabaseAsItWas) {
  // Taken before the trigger exists and compared after it is dropped, so the trigger itself cannot
  // make a difference.
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  // The refusal comes at PMUL in REGION3, when REGION1 and REGION2 are already written. ABORT
  // undoes just the failing statement, so the earlier regions vanish only if the copy rolls back
  // its whole transaction.
  Db().Execute(
      "CREATE TEMP TRIGGER refuse BEFORE INSERT ON tblTDATA WHEN NEW.Region = 'REGION3' AND NEW.Item1 = 'PMUL' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  // One answer for each of the three routines the error passes through. The innermost message
  // carries the number and text, the two outer ones give 0 and no text.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK).Press(ui::Answer::OK);
  CopyLog log;
  int refreshed = 0;
  BulkCopyRequest request = Processes(2, {"REGION1", "REGION2", "REGION3", "REGION4"});
  request.refreshList = [&] { ++refreshed; };
  EXPECT_EQ(copyitems::RunBulkCopy(prompt, TheModel(), request, log, Ticking(), nullptr).outcome,
            BulkCopyOutcome::Failed);
  EXPECT_EQ(prompt.Texts(),
            (Rows{"Unexpected error in CSelector::UpdateOrAddNewTblTorTIDTechnologyData: 3317 - refused",
                  "Unexpected error in CSelector::QuickCopyTechnologyItemsToRegions: 0 - ",
                  "Unexpected error in CSelector::CopyLibraryOrLocalItemsToRegions: 0 - "}));
  Db().Execute("DROP TRIGGER refuse");
  EXPECT_EQ(testsupport::DigestTables(Db()), before) << "no copy, no work table, no stamp";
  EXPECT_EQ(refreshed, 0);
  // The log is not rolled back with the data: it still names REGION2 as done, while REGION3, where
  // the copy broke off, has no such line.
  const std::string text = log.Text();
  EXPECT_NE(text.find("Technology Items to/in region REGION2 = "), std::string::npos);
  EXPECT_EQ(text.find("Technology Items to/in region REGION3 = "), std::string::npos);
  EXPECT_EQ(text.find("Time to"), std::string::npos) << "no timing lines";
}

TEST_F(BulkCopy, CancelAtTheSecondRegionLeavesTheDatabaseAsItWas) {
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  // The first text that ends this way is the one for the commodities, so the run stops before any
  // process is copied.
  CancelAt progress("REGION2");
  CopyLog log;
  EXPECT_EQ(copyitems::RunBulkCopy(prompt, TheModel(), Processes(2, {"REGION1", "REGION2", "REGION3"}), log, Ticking(),
                                   &progress)
                .outcome,
            BulkCopyOutcome::Cancelled);
  // The commodities of REGION1 had been handled by then, and they must be gone as well.
  EXPECT_EQ(testsupport::DigestTables(Db()), before);
  EXPECT_EQ(log.Lines().back(), copyitems::kCancelledLine);
  // Nothing may be shown after the text for REGION2, which proves that the cancel is noticed
  // before the next step is announced.
  EXPECT_EQ(progress.texts, (Rows{"Building the library work tables", "Copying Commodities",
                                  "Copying Commodities to region REGION1", "Copying Commodities to region REGION2"}));
  EXPECT_TRUE(prompt.Texts().empty());
}

TEST_F(BulkCopy, UpdatingLocalChildrenReadsTheOperatorValuesOfNow) {
  CopyLog log;
  ASSERT_EQ(copyitems::RunBulkCopy(prompt, TheModel(), Processes(2, {"REGION1"}), log, Ticking(), nullptr).outcome,
            BulkCopyOutcome::Committed);
  EXPECT_EQ(Child("REGION1", "PADD"), "+ 14 26");
  // Only the operator parameter changes. The child's own row keeps 14 and 26 until the update
  // works it out again.
  Db().Execute("UPDATE tblTDATA SET T2005 = 10, T2010 = 20 WHERE Region = 'REGION1' AND Parameter = 'OPADD1' AND "
               "ScenarioName = 'BASE'");
  BulkCopyRequest update = Processes(6, {"REGION1"});
  update.chosen.ItemList = {"PADD"};
  ASSERT_EQ(copyitems::RunBulkCopy(prompt, TheModel(), update, log, Ticking(), nullptr).outcome,
            BulkCopyOutcome::Committed);
  // OPADD1 rises from 1 and 2 to 10 and 20, so the child gains 9 and 18: 14 becomes 23 and 26
  // becomes 44. Had the update added the new values to the old result, it would give 24 and 46.
  EXPECT_EQ(Child("REGION1", "PADD"), "+ 23 44");
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
}

TEST_F(BulkCopy, TimeSlicesOfGlobalFollowOnlyACommittedCopy) {
  // SUMMER is put into REGION1 alone, so a row of it in _GLOBAL later on must come from the copy.
  Db().Execute("INSERT INTO tblITEMS (Component, Region, Item, Description) VALUES ('W', 'REGION1', 'SUMMER', 'Summer')");
  Db().Execute("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('BASE', 'REGION1', 'SUMMER', 5)");
  BulkCopyRequest request{.mode = 4, .tab = {"W", 0, "4"}};
  request.chosen = {.OKPressed = true, .OriginScenarioSelected = "BASE", .OriginRegionSelected = "REGION1",
                    .DestinationScenarioSelected = "BASE", .RegionsSelected = {"REGION2"}, .ItemList = {"SUMMER"},
                    .NoItemsInList = 1};
  const auto global = [&] {
    return Db().Scalar("SELECT count(*) FROM tblSETS WHERE Region = '_GLOBAL' AND Item = 'SUMMER'").ToLong();
  };
  CopyLog log;
  {
    // This outer transaction is rolled back at the end of the block and takes the trigger with it,
    // so no DROP is needed before the second run.
    dao::TransactionGuard trial(Db());
    Db().Execute("CREATE TEMP TRIGGER refuse BEFORE INSERT ON tblSETS WHEN NEW.Region = 'REGION2' "
                 "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    prompt.Press(ui::Answer::OK).Press(ui::Answer::OK).Press(ui::Answer::OK);
    EXPECT_EQ(copyitems::RunBulkCopy(prompt, TheModel(), request, log, Ticking(), nullptr).outcome,
              BulkCopyOutcome::Failed);
    // Counted while the outer transaction is still open, so the 0 is due to the failed run itself
    // and not to the rollback of the block.
    EXPECT_EQ(global(), 0);
  }
  // The messages of the failed run are removed, and the second run has no answers queued because
  // it should ask nothing.
  prompt.Clear();
  ASSERT_EQ(copyitems::RunBulkCopy(prompt, TheModel(), request, log, Ticking(), nullptr).outcome,
            BulkCopyOutcome::Committed);
  EXPECT_EQ(global(), 1);
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
}

// The flag after the periods chooses the kind of row: false gives one value for each period, true
// a single value. The same vector is passed each time, so a call must replace its content: after
// two period values the third call leaves just 0.5.
TEST_F(BulkCopy, GetModifyDataReadsAnOperatorParametersRowOfTheRegion) {
  using dao::Value;
  const std::vector<std::string> periods = {"T2005", "T2010"};
  std::vector<Value> values;
  ASSERT_TRUE(copyitems::GetModifyData(Db(), periods, false, "OPADD1", "REGION1", values));
  EXPECT_EQ(values, (std::vector<Value>{1.0, 2.0}));
  ASSERT_TRUE(copyitems::GetModifyData(Db(), periods, false, "OPOEMPTY", "REGION1", values));
  // An empty period stays Null in its place and does not turn into 0 or move the 9 forward.
  EXPECT_EQ(values, (std::vector<Value>{Value::Null(), 9.0}));
  ASSERT_TRUE(copyitems::GetModifyData(Db(), periods, true, "OPADDTID", "REGION1", values));
  EXPECT_EQ(values, std::vector<Value>{0.5});
  // REGION3 has no row for this parameter, which is told by the result alone; the vector is not
  // looked at afterwards.
  EXPECT_FALSE(copyitems::GetModifyData(Db(), periods, false, "OPADD1", "REGION3", values));
}

// One call of ShowBulkCopyNotes with what it should show. The empty title stands for the ambiguity
// warning, which comes before the time slice information when both appear.
struct NoteCase {
  copyitems::BulkCopyNoteFacts facts;
  bool ambiguity;
  Rows titles;  // of the messages shown, in order
};

TEST(BulkCopyNotes, TheAmbiguityWarningAndTheOtherFamilysTimeSliceInformation) {
  const std::string information = "Check Additional Characterizations in Destination Region(s)";
  // The information needs mode 4, the time slice tab and the other family together. Each of the
  // last three cases breaks one of these conditions and expects no message.
  const NoteCase cases[] = {
      {{.mode = 2, .timesFamily = true, .logPath = "/w/copy.log"}, true, {""}},
      {{.mode = 2, .timesFamily = true}, false, {}},
      {{.mode = 4, .timesFamily = false, .timeSliceTab = true}, false, {information}},
      {{.mode = 4, .timesFamily = false, .timeSliceTab = true}, true, {"", information}},
      {{.mode = 4, .timesFamily = true, .timeSliceTab = true}, false, {}},
      {{.mode = 2, .timesFamily = false, .timeSliceTab = true}, false, {}},
      {{.mode = 4, .timesFamily = false, .timeSliceTab = false}, false, {}},
  };
  for (const NoteCase& c : cases) {
    testsupport::StrictPrompt prompt;
    // One answer for each expected message, so a case without titles has none waiting.
    for (size_t i = 0; i < c.titles.size(); ++i) prompt.Press(ui::Answer::OK);
    copyitems::BulkCopyResult result{.outcome = BulkCopyOutcome::Committed, .ambiguity = c.ambiguity};
    copyitems::ShowBulkCopyNotes(prompt, result, c.facts);
    Rows titles;
    for (const ui::Message& message : prompt.Messages()) titles.push_back(message.title);
    EXPECT_EQ(titles, c.titles) << c.facts.mode << " " << c.facts.timesFamily << " " << c.ambiguity;
    // The text is compared only in the case that gives a log path, since the path is part of the
    // sentence. The other ambiguous case is checked by title and order.
    if (c.ambiguity && c.facts.logPath == "/w/copy.log") {
      EXPECT_EQ(prompt.Messages()[0].text,
                "Ambiguous use of Operator Parameters detected - see file /w/copy.log for details.");
      EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
    }
    if (!titles.empty() && titles.back() == information) {
      EXPECT_EQ(prompt.Messages().back().text,
                "The Additional Characterizations for each Season and Time-of-Day TimeSlice Item in the Destination "
                "Region(s) will be the same as in those in the Origin Region.\n\nPlease check the Additional "
                "Characterizations in each Destination Region and modify as necessary.");
      EXPECT_EQ(prompt.Messages().back().icon, ui::Icon::Information);
    }
  }
}

}  // namespace
