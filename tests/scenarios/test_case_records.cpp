/*
 * Checks the functions that write and query case records directly on the database, without the
 * home page or its dialogs. The fixture hands them an open model with the BASE, S1 and S2
 * scenarios, and the tests read the tables back as joined text to compare whole results at once.
 * Failures are told through a strict prompt, so a test that expects one must script the answer
 * first. Undoing a partly done addition is left to the caller's transaction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "scenarios/case_queries.h"
#include "scenarios/case_records.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/strict_prompt.h"

namespace {

using ListUtils::CaseRecord;
using Strings = std::vector<std::string>;

// A record with only the model description that tblCases requires.
CaseRecord Standard(const std::string& modelDesc = "Standard TIMES") {
  CaseRecord record;
  record.ModelDesc = modelDesc;
  return record;
}

class CaseRecords : public ::testing::Test {
 protected:
  // The model is open on the fixture's file, as the program has it while cases are edited.
  void SetUp() override {
    // Both settings are turned on here because they change what is written: milestone years are
    // stored, and the _GLOBAL region can join the case items. Two tests turn one of them off again
    // to see the difference.
    open.Model().CaseMilestoneYearsInUse = true;
    open.Model().Flags.GlobalRegion = true;
    model.Region("REGION2").Scenario("S1").Scenario("S2");
  }
  dao::Database& Db() { return model.Db(); }
  // The values of one column, ", "-joined, in the order the query gives them ("<null>" for Null).
  std::string Column(const std::string& sql, const dao::Params& params = {}) {
    // Only the first column is read. No rows give an empty string, while a single Null gives
    // "<null>", so the two can be told apart.
    std::string joined;
    for (dao::Reader rows = Db().OpenReader(sql, params); rows.Next();)
      joined += (joined.empty() ? "" : ", ") + rows.Get(0).TextOr("<null>");
    return joined;
  }
  // For tests that do not need the creation date handed back: it goes into a local and is dropped.
  bool Add(const Strings& names, const CaseRecord& record = Standard(), const Strings& milestones = {},
           bool stochastic = false) {
    dao::DateTime created;
    return ListUtils::AddNewCase(prompt, open.Model(), names, record, milestones, stochastic, created);
  }

  testsupport::ModelFixture model;
  testsupport::HandedModel open{model};
  testsupport::StrictPrompt prompt;
};

TEST_F(CaseRecords, NewCasesStoreTheirAttributesStateOfWorldAndMilestoneYears) {
  CaseRecord record = Standard("Stochastic TIMES");
  record.Description = "Stochastic run";
  record.Comment = "  a comment  ";
  record.FIXBOH = "2010";
  record.Status = scenarios::CaseStatus::RunPending;
  dao::DateTime created;
  // Each milestone text is three groups of four digits: "201020082012" is stored as milestone year
  // 2010, begin 2008 and end 2012. Every name in the list gets all of the rows.
  ASSERT_TRUE(ListUtils::AddNewCase(prompt, open.Model(), {"STOCH-001", "STOCH-002"}, record,
                                    {"201020082012", "202020132027", "203020282032", "990100000000"}, true, created));
  ASSERT_TRUE(Add({"PLAIN-001"}));

  // PLAIN-001 sorts first and has no state of world, as it was added without the stochastic flag.
  // The two stochastic cases are numbered by their place in the list of names.
  EXPECT_EQ(Column("SELECT StateOfWorld FROM tblCases ORDER BY CaseName"), "<null>, 01, 02");
  // The comment is stored without its outer spaces, and the pending status is stored as 4.
  EXPECT_EQ(Column("SELECT Comment || '|' || FIXBOH || '|' || Status FROM tblCases WHERE CaseName = 'STOCH-002'"),
            "a comment|2010|4");
  // Fields left empty in the record must be stored as Null, not as empty text.
  for (const char* empty : {"FIXBOHRestartFile", "TimeStep", "Overlap", "ObjSetting", "DiscountSetting"})
    EXPECT_TRUE(Db().Scalar(std::string("SELECT ") + empty + " FROM tblCases WHERE CaseName = 'STOCH-001'").IsNull())
        << empty;
  // The date handed back is the one the database gave the (last) row.
  EXPECT_EQ(Db().Scalar("SELECT CreateDate FROM tblCases WHERE CaseName = 'STOCH-002'").ToDate().ToIso(),
            created.ToIso());
  EXPECT_GT(created.ToIso(), "2020");
  // Read back by milestone year, the option row comes last; an empty collection writes none.
  EXPECT_EQ(Column("SELECT MilestoneYear || BeginYear || EndYear FROM tblCasesMilestoneYears "
                   "WHERE CaseName = 'STOCH-002' ORDER BY MilestoneYear"),
            "201020082012, 202020132027, 203020282032, 990100000000");
  EXPECT_EQ(Column("SELECT count(*) FROM tblCasesMilestoneYears WHERE CaseName = 'PLAIN-001'"), "0");

  // With the setting off the case is still added, but the milestone years passed in are ignored.
  open.Model().CaseMilestoneYearsInUse = false;
  ASSERT_TRUE(Add({"NOYEARS"}, Standard(), {"201020082012"}));
  EXPECT_EQ(Column("SELECT count(*) FROM tblCasesMilestoneYears WHERE CaseName = 'NOYEARS'"), "0");
}

// NEW1 is added before RUN1 is found to be in use, so the function alone would leave a partial
// result.
TEST_F(CaseRecords, ANameInUseStopsTheAdditionAndTheCallersRollbackLeavesNothing) {
  model.Case("RUN1", 5, {"BASE"});
  prompt.Press(ui::Answer::OK);
  {
    // The guard is never committed, so leaving the block rolls back NEW1 together with its
    // milestone year.
    dao::TransactionGuard transaction(Db());
    EXPECT_FALSE(Add({"NEW1", "RUN1", "NEW2"}, Standard(), {"201020082012"}));
  }
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_TRUE(prompt.Texts()[0].starts_with("Unexpected error in ListUtils::AddNewCase - 3022 ")) << prompt.Texts()[0];
  EXPECT_EQ(Column("SELECT CaseName FROM tblCases"), "RUN1");
  EXPECT_EQ(Column("SELECT count(*) FROM tblCasesMilestoneYears"), "0");
}

TEST_F(CaseRecords, AnEditRewritesTheRowAndARenameTakesTheChildRowsAlong) {
  model.Case("S-001", 0, {"BASE", "S1"});
  Db().Execute("INSERT INTO tblCasesRegions (CaseName, Region) VALUES ('S-001', 'REGION1')");
  const dao::DateTime when = *dao::DateTime::Parse("2024-03-01 10:20:00");

  CaseRecord edited = Standard("Stochastic TIMES");
  edited.Description = "edited";
  edited.Status = scenarios::CaseStatus::Imported;
  // The false is the rename flag, and the true before the date marks the case as stochastic, hence
  // state of world 01. The date passed in replaces the one on the row.
  ASSERT_TRUE(ListUtils::EditCase(prompt, Db(), false, "S-001", {"S-001"}, edited, true, when));
  EXPECT_EQ(Column("SELECT Description || '|' || StateOfWorld || '|' || Status || '|' || "
                   "coalesce(ObjSetting, '<null>') || '|' || CreateDate FROM tblCases"),
            "edited|01|0|<null>|2024-03-01 10:20:00");

  // Now the name changes and the stochastic flag is off, so the state of world goes back to Null.
  ASSERT_TRUE(ListUtils::EditCase(prompt, Db(), true, "S-001", {"RENAMED"}, Standard(), false, when));
  EXPECT_EQ(Column("SELECT CaseName || '|' || coalesce(StateOfWorld, '<null>') FROM tblCases"), "RENAMED|<null>");
  // DISTINCT makes the check cover all child rows: one still under S-001 would add a second name
  // to the result.
  for (const char* child : {"tblCasesScenarios", "tblCasesRegions"})
    EXPECT_EQ(Column(std::string("SELECT DISTINCT CaseName FROM ") + child), "RENAMED") << child;

  // Without the rename flag an unknown key gives a row without a name, which is refused.
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(ListUtils::EditCase(prompt, Db(), false, "UNKNOWN", {"UNKNOWN"}, Standard(), false, when));
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_TRUE(prompt.Texts()[0].starts_with("Unexpected error in ListUtils::EditCase 3314 ")) << prompt.Texts()[0];
  EXPECT_TRUE(prompt.Texts()[0].ends_with(".\nPlease contact Veltrane!")) << prompt.Texts()[0];
  EXPECT_EQ(Column("SELECT CaseName FROM tblCases"), "RENAMED");
}

// For an item found in several scenarios the later one in the order wins, whole flags and not
// merged ones: PP1 has 5 in BASE and 7 in S1, and the case gets 7.
TEST_F(CaseRecords, CaseItemsTakeTheMembershipsOfTheLatestScenarioOfTheRunOrder) {
  model.Item("REGION1", "P", "PP1", 5)                // BASE ...
      .Item("REGION1", "P", "pp1", 7, "", "S1")       // ... overridden by S1, the second scenario
      .Item("REGION1", "P", "PP2", 3, "", "S2")       // S2 is not among the case's scenarios
      .Item("REGION2", "P", "PP3", 9)                 // another region
      .Item("_GLOBAL", "S", "W001", 1);
  // RUN2 has no scenarios of its own, yet gets the same items as RUN1: the list passed to the
  // function decides, not the links in the database.
  model.Case("RUN1", 2, {"BASE", "S1"}).Case("RUN2", 2, {});
  struct Case {
    const char* name;
    Strings regions;
    const char* rows;
  };
  const Case cases[] = {
      {"one region: no _GLOBAL", {"REGION1"}, "RUN1 REGION1 PP1 7, RUN2 REGION1 PP1 7"},
      {"two regions: _GLOBAL joins", {"REGION1", "REGION2"},
       "RUN1 _GLOBAL W001 1, RUN1 REGION1 PP1 7, RUN1 REGION2 PP3 9, "
       "RUN2 _GLOBAL W001 1, RUN2 REGION1 PP1 7, RUN2 REGION2 PP3 9"},
      {"no regions", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round starts empty, so its rows cannot be mixed with those of the round before.
    Db().Execute("DELETE FROM tblCasesItems");
    ListUtils::AddNewCaseItems(open.Model(), {"RUN1", "RUN2"}, c.regions, {"BASE", "S1"});
    // The template's own BASE memberships aside.
    EXPECT_EQ(Column("SELECT CaseName || ' ' || Region || ' ' || upper(Item) || ' ' || GroupFlags FROM tblCasesItems "
                     "WHERE Item IN ('PP1', 'PP2', 'PP3', 'W001') ORDER BY CaseName, Region, Item"),
              c.rows);
  }
  // With the flag off, even two regions bring in no _GLOBAL rows.
  open.Model().Flags.GlobalRegion = false;
  Db().Execute("DELETE FROM tblCasesItems");
  ListUtils::AddNewCaseItems(open.Model(), {"RUN1"}, {"REGION1", "REGION2"}, {"BASE", "S1"});
  EXPECT_EQ(Column("SELECT count(*) FROM tblCasesItems WHERE Region = '_GLOBAL'"), "0");
}

// Each case is combined with each region: two by two gives four rows.
TEST_F(CaseRecords, RegionsOfEveryCase) {
  model.Case("RUN1", 5, {"BASE"}).Case("RUN2", 5, {"BASE"});
  ListUtils::AddNewCaseRegions(Db(), {"RUN1", "RUN2"}, {"REGION1", "REGION2"});
  EXPECT_EQ(Column("SELECT CaseName || ' ' || Region FROM tblCasesRegions ORDER BY CaseName, Region"),
            "RUN1 REGION1, RUN1 REGION2, RUN2 REGION1, RUN2 REGION2");
}

// The states run from 001 to the highest number found in the given scenarios, whether or not each
// has an item.
TEST_F(CaseRecords, StatesOfWorldCountUpToTheHighestItem) {
  EXPECT_EQ(ListUtils::GetStatesOfWorld(Db(), {"BASE", "S1"}), Strings{});
  model.Item("_GLOBAL", "S", "W001", 1).Item("_GLOBAL", "S", "W002", 1).Item("_GLOBAL", "S", "W003", 1, "", "S1");
  model.Item("REGION1", "S", "W009", 1);       // not in _GLOBAL
  // Four digits after the W instead of three, so this one must not raise the highest number to
  // 123.
  model.Item("_GLOBAL", "S", "W0123", 1, "", "S1");  // not of the pattern
  EXPECT_EQ(ListUtils::GetStatesOfWorld(Db(), {"BASE"}), (Strings{"001", "002"}));
  EXPECT_EQ(ListUtils::GetStatesOfWorld(Db(), {"BASE", "S1"}), (Strings{"001", "002", "003"}));
  // Only 001, 002 and 012 exist for BASE and S2, but the result has twelve entries, so the gap
  // from 003 to 011 is filled.
  model.Item("_GLOBAL", "S", "W012", 1, "", "S2");
  const auto twelve = ListUtils::GetStatesOfWorld(Db(), {"BASE", "S2"});
  ASSERT_TRUE(twelve);
  EXPECT_EQ(twelve->size(), 12u);
  EXPECT_EQ(twelve->back(), "012");
}

// A status of 5 does not count as run and 0 does. Unknown names and an empty list give false, not
// an error.
TEST_F(CaseRecords, RunCasesAndTheScenariosOfCases) {
  model.Case("DEFN", 5, {"BASE", "S1"}).Case("RUN", 0, {"BASE", "S2", "S1"}).Case("ONLYBASE", 0, {"BASE"});
  EXPECT_FALSE(ListUtils::AnyCaseHasRunStatus(Db(), {"DEFN", "UNKNOWN"}));
  EXPECT_TRUE(ListUtils::AnyCaseHasRunStatus(Db(), {"DEFN", "RUN"}));
  EXPECT_FALSE(ListUtils::AnyCaseHasRunStatus(Db(), {}));

  // BASE is left out of the result, so a case with nothing else gives an empty list.
  EXPECT_TRUE(ListUtils::GetScenariosOfSelectedCasesSqlList(Db(), {"ONLYBASE"}).empty());
  // S1 is used by two of the cases but is listed once, and the names come sorted, not in RUN's
  // order of S2 before S1.
  EXPECT_EQ(ListUtils::GetScenariosOfSelectedCasesSqlList(Db(), {"RUN", "DEFN", "ONLYBASE"}),
            std::vector<std::string>({"S1", "S2"}));
}

}  // namespace
