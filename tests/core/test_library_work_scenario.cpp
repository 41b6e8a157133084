/*
 * Checks the work scenario _TMPSCEN and the commodity rewrite that parks rows in it. A rewrite is
 * built for one scenario and technology, takes changes one by one through Stage and moves the
 * results into place with Finish. Stage hands back the error of a change that fails and keeps the
 * earlier ones, whereas an error in Finish is thrown. A rewrite destroyed without a completed
 * Finish restores the tables, which the tests verify by comparing digests taken before and after.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/reported_failure.h"
#include "database/library_work_scenario.h"
#include "open_model.h"
#include "support/error_of.h"
#include "support/query_rows.h"
#include "support/table_digests.h"

namespace {

class LibraryWorkScenario : public coretest::HandedModelTest {};

TEST_F(LibraryWorkScenario, IsAddedOnceAndAnExistingRowIsKept) {
  OpenModel();
  basGlob::AddTmpScenIfMissing(Db());
  basGlob::AddTmpScenIfMissing(Db());
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM tblScenarios WHERE ScenarioName = '_TMPSCEN'").ToLong(), 1);
  EXPECT_EQ(Scalar("SELECT Description FROM tblScenarios WHERE ScenarioName = '_TMPSCEN'").ToText(),
            "Temporary Work Scenario for Library Database");
  EXPECT_FALSE(Scalar("SELECT Selected FROM tblScenarios WHERE ScenarioName = '_TMPSCEN'").ToBool());

  // The edited text reveals whether the next call touches the row: rewriting it would bring the
  // first description back.
  Exec({"UPDATE tblScenarios SET Description = 'Mine' WHERE ScenarioName = '_TMPSCEN'"});
  basGlob::AddTmpScenIfMissing(Db());
  EXPECT_EQ(Scalar("SELECT Description FROM tblScenarios WHERE ScenarioName = '_TMPSCEN'").ToText(), "Mine");
}

}  // namespace

namespace {

using Strings = std::vector<std::string>;

// TECH in BASE: NCAP_COST rows of A and B (linked), and of C (plain local); a PRC_ACTFLO row of X
// (linked) and of Y (plain local).
class StagedRewrite : public coretest::HandedModelTest {
 protected:
  void SetUp() override {
    HandedModelTest::SetUp();
    model.TimeSeries({.parameter = "NCAP_COST", .items = {"TECH", "A"}}, {1.0})
        .TimeSeries({.parameter = "NCAP_COST", .items = {"TECH", "B"}}, {2.0})
        .TimeSeries({.parameter = "NCAP_COST", .items = {"TECH", "C"}}, {3.0})
        .TimeIndependent({.parameter = "PRC_ACTFLO", .items = {"TECH", "X"}}, 5.0)
        .TimeIndependent({.parameter = "PRC_ACTFLO", .items = {"TECH", "Y"}}, 6.0);
    // L and O mark the linked rows and N the plain ones. With the distinct values, the letters let
    // Rows() show which original row ended up under which commodity.
    model.Db().Execute("UPDATE tblTDATA SET LibraryOperator = CASE Item2 WHEN 'C' THEN 'N' ELSE 'L' END");
    model.Db().Execute("UPDATE tblTIDDATA SET LibraryOperator = CASE Item2 WHEN 'Y' THEN 'N' ELSE 'O' END");
    OpenModel();
  }
  // The flag selects the parameter and with it the table: NCAP_COST rows are in tblTDATA,
  // PRC_ACTFLO rows in tblTIDDATA.
  static basGlob::CommodityChange Change(const std::string& oldCommodity, const std::string& newCommodity,
                                         bool timeIndependent = false) {
    return {.timeIndependent = timeIndependent,
            .parameter = timeIndependent ? "PRC_ACTFLO" : "NCAP_COST",
            .region = "REGION1",
            .technology = "TECH",
            .oldCommodity = oldCommodity,
            .newCommodity = newCommodity};
  }
  // Gives one text per row, such as "BASE A L 1.0", sorted over both tables. The scenario is
  // included so that a row left in _TMPSCEN would show up.
  Strings Rows() {
    return testsupport::QueryColumn(
        Db(), "SELECT ScenarioName || ' ' || Item2 || ' ' || LibraryOperator || ' ' || T2005 FROM tblTDATA WHERE Item1 = "
              "'TECH' UNION ALL SELECT ScenarioName || ' ' || Item2 || ' ' || LibraryOperator || ' ' || [Value] FROM "
              "tblTIDDATA WHERE Item1 = 'TECH' ORDER BY 1");
  }
};

TEST_F(StagedRewrite, ExchangesCommoditiesAndReplacesAPlainLocalRow) {
  {
    basGlob::StagedCommodityRewrite rewrite(prompt, Db(), "BASE", "TECH");
    // Renaming A to B directly in BASE would collide with the existing B. Once both rows are
    // parked in _TMPSCEN, both names are free when Finish moves them back.
    EXPECT_FALSE(rewrite.Stage(Change("A", "B")));
    EXPECT_FALSE(rewrite.Stage(Change("B", "A")));
    EXPECT_FALSE(rewrite.Stage(Change("X", "Y", true)));
    rewrite.Finish();
  }
  // A and B have swapped their values 1.0 and 2.0. X has become Y with its operator O and its 5.0,
  // in place of the plain row holding 6.0.
  EXPECT_EQ(Rows(), (Strings{"BASE A L 2.0", "BASE B L 1.0", "BASE C N 3.0", "BASE Y O 5.0"}));
}

TEST_F(StagedRewrite, AnInstanceThatFailsKeepsItsRowsAndTheOthersGoOn) {
  {
    basGlob::StagedCommodityRewrite rewrite(prompt, Db(), "BASE", "TECH");
    EXPECT_FALSE(rewrite.Stage(Change("A", "C")));
    // B cannot take C as well: a duplicate key in _TMPSCEN.
    const auto duplicate = rewrite.Stage(Change("B", "C"));
    // ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(duplicate);
    EXPECT_EQ(duplicate->number, 3022);
    // The caller's own writes fail: the plain row of Y comes back with X.
    const auto failed = rewrite.Stage(Change("X", "Y", true), [] { throw std::runtime_error("planted"); });
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->description, "planted");
    rewrite.Finish();
  }
  // Only A to C went through: C now holds A's 1.0 instead of its own 3.0.
  EXPECT_EQ(Rows(), (Strings{"BASE B L 2.0", "BASE C L 1.0", "BASE X O 5.0", "BASE Y N 6.0"}));
}

TEST_F(StagedRewrite, ARewriteThatCannotEndOrIsLeftUndoesEverything) {
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  {
    // A moved back as B meets the row of B that stays.
    basGlob::StagedCommodityRewrite rewrite(prompt, Db(), "BASE", "TECH");
    // This change is valid by itself; it is here to show that a failing Finish takes it back too.
    EXPECT_FALSE(rewrite.Stage(Change("X", "Y", true)));
    EXPECT_FALSE(rewrite.Stage(Change("A", "B")));
    // Staging A as B succeeded because _TMPSCEN held no B, so the clash appears only on the way
    // back to BASE.
    EXPECT_EQ(testsupport::ErrorOf([&] { rewrite.Finish(); }), 3022);
  }
  EXPECT_EQ(testsupport::DigestTables(Db()), before);
  {
    basGlob::StagedCommodityRewrite rewrite(prompt, Db(), "BASE", "TECH");
    // Without Finish, the end of the block must bring back both the staged row and the plain row
    // of C.
    EXPECT_FALSE(rewrite.Stage(Change("A", "C")));
  }
  EXPECT_EQ(testsupport::DigestTables(Db()), before);
}

// Rows an unfinished operation left behind are named; No changes nothing, Yes discards them and the
// rewrite goes on.
TEST_F(StagedRewrite, RowsLeftInTheWorkScenarioAreDiscardedOnlyWhenTheUserSaysSo) {
  basGlob::AddTmpScenIfMissing(Db());
  Exec({"UPDATE tblTIDDATA SET ScenarioName = '_TMPSCEN' WHERE Item2 = 'X'"});
  // Taken after the leftovers are planted, so that they count as part of the state to be
  // preserved.
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  // Answers are queued before the call that asks for them.
  prompt.Press(ui::Answer::No);
  EXPECT_THROW(basGlob::StagedCommodityRewrite(prompt, Db(), "BASE", "TECH"), core::ReportedFailure);
  ASSERT_EQ(prompt.Messages().size(), 1u);
  const long long leftovers =
      Db().Scalar("SELECT count(*) FROM tblTIDDATA WHERE ScenarioName = '_TMPSCEN'").ToLong();
  EXPECT_EQ(prompt.Messages()[0].text,
            "The work scenario _TMPSCEN holds rows of an unfinished operation (tblTDATA: 0, tblTIDDATA: " +
                std::to_string(leftovers) + "; parameters " +
                Db().Scalar("SELECT group_concat(Parameter, ', ') FROM (SELECT DISTINCT Parameter FROM tblTIDDATA "
                            "WHERE ScenarioName = '_TMPSCEN' ORDER BY 1)")
                    .ToText() +
                ").\r\nDiscard them and change 'TECH'?");
  EXPECT_EQ(prompt.Messages()[0].buttons, ui::Buttons::YesNo);
  // The second button is No, so the default keeps the leftover rows.
  EXPECT_EQ(prompt.Messages()[0].defaultButton, 2);
  EXPECT_EQ(testsupport::DigestTables(Db()), before);

  prompt.Press(ui::Answer::Yes);
  {
    basGlob::StagedCommodityRewrite rewrite(prompt, Db(), "BASE", "TECH");
    EXPECT_FALSE(rewrite.Stage(Change("A", "C")));
  }
  EXPECT_EQ(testsupport::DigestTables(Db()), before);  // a rewrite left unfinished brings them back
  // The unfinished rewrite restored the leftovers, so the question comes up again; this time
  // Finish makes the discarding final.
  prompt.Press(ui::Answer::Yes);
  basGlob::StagedCommodityRewrite rewrite(prompt, Db(), "BASE", "TECH");
  EXPECT_FALSE(rewrite.Stage(Change("A", "C")));
  rewrite.Finish();
  EXPECT_EQ(Db().Scalar("SELECT count(*) FROM tblTIDDATA WHERE ScenarioName = '_TMPSCEN'").ToLong(), 0);
}

}  // namespace
