/*
 * Checks the routines that copy and move items from one scenario to another inside a single model,
 * by comparing the rows they leave with rows written out by hand. The fixture builds the model,
 * and the table-driven cases run through TrialRows, whose rollback gives each the same start. The
 * trade process test keeps its changes instead, because its second step builds on the first. A
 * move is a copy followed by a delete with the same tab and selection. The last test makes the
 * database refuse a write and expects one warning and a false result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "across_scenarios_model.h"
#include "copy/across_scenarios.h"
#include "copy_model.h"
#include "support/missing_items.h"
#include "support/strict_prompt.h"
#include "support/table_digests.h"

namespace {

using Rows = std::vector<std::string>;
using copyitems::ScenarioCopyTab;

const ScenarioCopyTab kProcessTab{.itemPos = "1", .cluster = 31, .furtherClusters = {{"1", 32}, {"3", 33}}};
// Same clusters as kProcessTab, but wholeItems carries the further ones along: TOP-IN and FLO_SHAR
// of P reach S1 with this tab, while a copy with kProcessTab brings just PRC_CAPACT and NCAP_COST.
const ScenarioCopyTab kProcessMove{
    .itemPos = "1", .cluster = 31, .furtherClusters = {{"1", 32}, {"3", 33}}, .wholeItems = true};
// Of the selected G3, G5 and GE only G3 is expected in S1: G5 has membership 5 in BASE instead of
// 3, and for GE a membership of 3 is not enough.
const ScenarioCopyTab kCommGroupTab{.itemPos = "3", .cluster = 21, .commGroupTab = true};

class AcrossScenarioRoutines : public ::testing::Test {
 protected:
  void SetUp() override {
    copytest::BuildAcrossScenariosModel(model);
    db = &model.Db();
  }
  // The state is read before the rollback, so it shows what the work left although nothing of it
  // stays.
  Rows After(const std::function<void()>& work) { return copytest::TrialRows(*db, work, copytest::kAcrossScenariosState, {}); }

  testsupport::ModelFixture model{{.years = {2005, 2010}}};
  // Points into model, which owns the database.
  dao::Database* db = nullptr;
  testsupport::StrictPrompt prompt;
};

// A selection made for position 3 names Item3, while the membership table has a plain Item column.
// Only the column name may change: the five placeholders are filled by position, so the parameters
// must keep their number and order. A selection for another position than the one given stays as
// it is.
TEST(SetFilterOf, TakesTheItemColumnsOfTheSelectionToTheBareItem) {
  const dao::BoundSql selection = copytest::SelectionOf({{"R1", {"A", "B"}}, {"R2", {"C"}}}, "3");
  const dao::BoundSql filter = copyitems::SetFilterOf(selection, "3");
  EXPECT_EQ(filter.text, "((Region=?AND (Item IN (?, ?)))OR(Region=?AND (Item IN (?))))");
  EXPECT_EQ(filter.params, selection.params);
  EXPECT_EQ(copyitems::SetFilterOf({"False", {}}, "1").text, "False");
  EXPECT_EQ(copyitems::SetFilterOf({"(Item3 IN (?))", {}}, "1").text, "(Item3 IN (?))");
}

TEST_F(AcrossScenarioRoutines, CopyTheFirstClusterAndMoveWholeItems) {
  const dao::BoundSql processes = copytest::SelectionOf({{"REGION1", {"P"}}, {"REGION2", {"P"}}}, "1");
  const dao::BoundSql groups = copytest::SelectionOf({{"REGION1", {"G3", "G5", "GE"}}}, "3");
  // Without the column the row new to S1 in REGION2 gets code 0 instead of the origin's 5, while
  // the existing REGION1 row keeps its own 5.
  copyitems::CopyTables noIE = copytest::kAcrossScenariosTables;
  noIE.ieColumn = false;
  const auto copy = [this](const ScenarioCopyTab& tab, const dao::BoundSql& selection, bool declarationOnly,
                           const copyitems::CopyTables& tables = copytest::kAcrossScenariosTables) {
    // Captured by value, so each work owns its tab, selection and tables and can run later from
    // the loop over the cases.
    return [=, this] {
      EXPECT_TRUE(
          copyitems::QuickCopyItemAcrossScenarios(prompt, *db, tables, tab, "BASE", "S1", selection, declarationOnly));
    };
  };
  const Rows base = {
      "C BASE REGION1 NCAP_COST P",
      "C S1 REGION1 NCAP_COST P",
      "D BASE REGION1 PRC_CAPACT P/- N 0 31.5",
      "D BASE REGION1 TOP-IN P/- N 0 1.0",
      "S BASE REGION1 C 5",
      "S BASE REGION1 G3 3",
      "S BASE REGION1 G5 5",
      "S BASE REGION1 GE 3",
      "S BASE REGION1 P 1",
      "S BASE REGION2 P 1",
  };
  // Gives the expected state: the changes plus the base rows that are not gone, sorted because the
  // comparison depends on order. An entry of gone must match a base row to the letter, else it
  // removes nothing.
  const auto with = [&base](Rows changes, const Rows& gone = {}) {
    for (const std::string& row : base)
      if (std::find(gone.begin(), gone.end(), row) == gone.end()) changes.push_back(row);
    std::sort(changes.begin(), changes.end());
    return changes;
  };
  // Kept apart from base because the move takes the three REGION1 rows away; that case lists the
  // remaining REGION2 row itself.
  const std::string baseData[] = {"T BASE REGION1 FLO_SHAR P/G3 N 0 5 0.5,null", "T BASE REGION1 FLO_SHAR P/G5 N 0 5 0.5,null",
                                  "T BASE REGION1 NCAP_COST P/- L 1 5 1.0,null", "T BASE REGION2 NCAP_COST P/- N 0 5 3.0,4.0"};
  const auto data = [&baseData](Rows rows) {
    rows.insert(rows.end(), std::begin(baseData), std::end(baseData));
    return rows;
  };
  // In the plain copy, for example, NCAP_COST of REGION1 in S1 goes from 7.0,8.0 to the origin's
  // 1.0,null but keeps its tag U, where the origin has L.
  struct Case {
    const char* name;
    std::function<void()> work;
    Rows expected;
  } cases[] = {
      {"declaration only writes memberships alone", copy(kProcessTab, processes, true),
       with(data({"S S1 REGION1 P 1", "S S1 REGION2 P 1", "T S1 REGION1 NCAP_COST P/- U 1 5 7.0,8.0"}))},
      {"a copy: existing rows keep tag and comment and take the values, Null included",
       copy(kProcessTab, processes, false),
       with(data({"D S1 REGION1 PRC_CAPACT P/- N 0 31.5", "S S1 REGION1 P 1", "S S1 REGION2 P 1",
                  "T S1 REGION1 NCAP_COST P/- U 1 5 1.0,null", "T S1 REGION2 NCAP_COST P/- N 0 5 3.0,4.0"}))},
      {"without the I/E column only years move", copy(kProcessTab, processes, false, noIE),
       with(data({"D S1 REGION1 PRC_CAPACT P/- N 0 31.5", "S S1 REGION1 P 1", "S S1 REGION2 P 1",
                  "T S1 REGION1 NCAP_COST P/- U 1 5 1.0,null", "T S1 REGION2 NCAP_COST P/- N 0 0 3.0,4.0"}))},
      {"on the commodity-group tab only true groups", copy(kCommGroupTab, groups, false),
       with(data({"S S1 REGION1 G3 3", "S S1 REGION1 P 9", "T S1 REGION1 FLO_SHAR P/G3 N 0 5 0.5,null",
                  "T S1 REGION1 NCAP_COST P/- U 1 5 7.0,8.0"}))},
      {"a move leaves the origin without the item's rows of every cluster, memberships and row comments",
       [&, this] {
         // Only REGION1 is selected, so P's rows of REGION2 must stay in BASE. The copy has to run
         // first, since the delete removes the rows it reads.
         const dao::BoundSql p1 = copytest::SelectionOf({{"REGION1", {"P"}}}, "1");
         copy(kProcessMove, p1, false)();
         EXPECT_TRUE(copyitems::QuickDeleteItemFromScenario(prompt, *db, kProcessMove, "BASE", p1));
       },
       with({"D S1 REGION1 PRC_CAPACT P/- N 0 31.5", "D S1 REGION1 TOP-IN P/- N 0 1.0", "S S1 REGION1 P 1",
             "T S1 REGION1 FLO_SHAR P/G3 N 0 5 0.5,null", "T S1 REGION1 FLO_SHAR P/G5 N 0 5 0.5,null",
             "T BASE REGION2 NCAP_COST P/- N 0 5 3.0,4.0", "T S1 REGION1 NCAP_COST P/- U 1 5 1.0,null"},
            {"C BASE REGION1 NCAP_COST P", "D BASE REGION1 PRC_CAPACT P/- N 0 31.5", "D BASE REGION1 TOP-IN P/- N 0 1.0",
             "S BASE REGION1 P 1"})},
  };
  for (const Case& c : cases) EXPECT_EQ(After(c.work), c.expected) << c.name;
  EXPECT_EQ(db->Scalar("SELECT count(*) FROM tblITEMS WHERE Item = 'P'").ToLong(), 2);
  EXPECT_TRUE(prompt.Texts().empty());
}

// Moved region by region, a trade process leaves no row that names it in the origin, whatever
// its index column: user-constraint rows name it third. Its attribute row stays in the origin while
// a region there still declares it.
TEST_F(AcrossScenarioRoutines, AMoveLeavesNoRowNamingTheItemInTheOrigin) {
  model.Item("REGION1", "C", "UC1", 1);
  model.TimeSeries({.parameter = "UC_ACT", .items = {"UC1", "-", "P"}}, {6.0});
  // The attribute row carries no region of its own, so both regions' P share it within a scenario.
  db->Execute("INSERT INTO tblTradeProcessAttributes (ScenarioName, TradeProcessItem, TypeOfTrade, MarketRegion, "
              "CommodityType, SameCommodityNameInAllRegions, MasterCommodity) VALUES ('BASE', 'P', 'BI_TRADE', '-', "
              "'NRG', 1, '-')");
  // Looks for P in all six item columns, so a row left behind is counted wherever it names the
  // process.
  const auto naming = [this](const std::string& scenario, const std::string& region) {
    long long count = 0;
    for (const char* table : {"tblTDATA", "tblTIDDATA"})
      count += db->Scalar(std::string("SELECT count(*) FROM ") + table +
                              " WHERE ScenarioName = ? AND Region = ? AND 'P' IN (Item1, Item2, Item3, Item4, Item5, Item6)",
                          {dao::Value(scenario), dao::Value(region)})
                   .ToLong();
    return count;
  };
  const auto attributes = [this](const std::string& scenario) {
    return db->Scalar("SELECT count(*) FROM tblTradeProcessAttributes WHERE ScenarioName = ? AND TradeProcessItem = 'P'",
                      {dao::Value(scenario)})
        .ToLong();
  };
  const long long rows = naming("BASE", "REGION1");
  // Two time-independent rows (PRC_CAPACT, TOP-IN) and four time series (FLO_SHAR with G3 and with
  // G5, NCAP_COST, UC_ACT).
  ASSERT_EQ(rows, 6);
  struct Step {
    const char* region;
    // After REGION1 has moved, REGION2 still declares P in BASE and the row stays; after REGION2
    // nothing there needs it.
    long long originAttributes;
  } steps[] = {{"REGION1", 1}, {"REGION2", 0}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.region);
    const dao::BoundSql selection = copytest::SelectionOf({{step.region, {"P"}}}, "1");
    EXPECT_TRUE(copyitems::QuickCopyItemAcrossScenarios(prompt, *db, copytest::kAcrossScenariosTables, kProcessMove,
                                                        "BASE", "S1", selection, false));
    EXPECT_TRUE(copyitems::QuickDeleteItemFromScenario(prompt, *db, kProcessMove, "BASE", selection));
    EXPECT_EQ(naming("BASE", step.region), 0);
    EXPECT_EQ(attributes("BASE"), step.originAttributes);
    // Still one after the second step: moving REGION2 must not add the attribute row again.
    EXPECT_EQ(attributes("S1"), 1);
  }
  // Six and not seven, because the NCAP_COST row S1 already had is overwritten, not doubled.
  EXPECT_EQ(naming("S1", "REGION1"), rows);
  EXPECT_EQ(testsupport::RowsNamingMissingItems(*db), std::vector<std::string>{});
  EXPECT_TRUE(prompt.Texts().empty());
}

TEST_F(AcrossScenarioRoutines, AFailingRoutineShowsItsWarningAndGivesFalse) {
  const dao::BoundSql p1 = copytest::SelectionOf({{"REGION1", {"P"}}}, "1");
  struct Case {
    const char* name;
    // Timing and table of the refusing trigger. It fires per row, so the routine must really touch
    // a row of that table for the case to fail.
    const char* trigger;
    std::function<bool()> run;
    // The warning names the inner routine that failed, not the one called.
    const char* text;
  } cases[] = {
      {"memberships", "BEFORE INSERT ON tblSETS",
       [&] { return copyitems::UpdateOrAddNewTblSetsQuick(prompt, *db, kProcessTab, "BASE", "S2", p1); },
       "Unexpected error in CSelector::UpdateOrAddNewTblSetsQuick: 3317 - refused"},
      {"data rows", "BEFORE INSERT ON tblTIDDATA",
       [&] {
         return copyitems::QuickCopyItemAcrossScenarios(prompt, *db, copytest::kAcrossScenariosTables, kProcessTab,
                                                        "BASE", "S1", p1, false);
       },
       "Unexpected error in CSelector::UpdateOrAddNewTblTIDorTDataQuick: 3317 - refused"},
      {"delete of data rows", "BEFORE DELETE ON tblTDATA",
       [&] { return copyitems::QuickDeleteItemFromScenario(prompt, *db, kProcessTab, "BASE", p1); },
       "Unexpected error in CSelector::QuickDeleteTblTIDorTData: 3317 - refused"},
      {"delete of memberships", "BEFORE DELETE ON tblSETS",
       [&] { return copyitems::QuickDeleteTblSets(prompt, *db, kProcessTab, "BASE", p1); },
       "Unexpected error in CSelector::QuickDeleteTblSets: 3317 - refused"},
  };
  // P has no membership in the new scenario S2, so the routine must insert one and meets the
  // trigger.
  db->Execute("INSERT INTO tblScenarios (ScenarioName, Description) VALUES ('S2', 'S2')");
  for (const Case& c : cases) {
    prompt.Clear();
    // Answers the warning that the case is expected to show.
    prompt.Press(ui::Answer::OK);
    db->Execute(std::string("CREATE TEMP TRIGGER refuse ") + c.trigger + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Starts as true, so that only the routine's own result can make it false.
    bool ok = true;
    // Used for its rollback alone, which also undoes what the routine wrote before it failed; the
    // query's rows are ignored.
    copytest::TrialRows(*db, [&] { ok = c.run(); }, "SELECT 1", {});
    // The trigger was created outside the trial and survives its rollback, so it must go before
    // the next case reuses the name.
    db->Execute("DROP TRIGGER refuse");
    EXPECT_FALSE(ok) << c.name;
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{c.text}) << c.name;
  }
}

}  // namespace
