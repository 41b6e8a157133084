/*
 * Runs the helpers that read, delete and write the rows of a case against a database with two
 * cases, and checks the tables with plain SQL. Scenario rows are only inserted, never replaced, so
 * a case's old rows have to be deleted before its new list is written. Attributes come from the
 * stored case or, for a name without one, from the defaults in tblUniversal. The run order is
 * turned into a collection of texts, from the table or from a list, so that both can be compared.
 * A helper that fails shows a message and returns false or an empty result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cases/case_rows.h"
#include "core/collections.h"
#include "platform/dao/recordset.h"
#include "support/model_fixture.h"
#include "support/strict_prompt.h"

namespace {

using modCaseAndRunModelUtils::CaseScenarioList;
using Strings = std::vector<std::string>;

class CaseRows : public ::testing::Test {
 protected:
  void SetUp() override {
    model.Region("REGION2").Scenario("S1").Scenario("S2");
    // The two cases share a scenario, a region and a milestone year, so a delete that ignored the
    // case name would also empty RUN2.
    model.Case("RUN1", 0, {"BASE", "S1", "S2"}, "first run").Case("RUN2", 5, {"BASE", "S2"});
    Exec("INSERT INTO tblCasesRegions (CaseName, Region) VALUES ('RUN1', 'REGION1'), ('RUN1', 'REGION2'), "
         "('RUN2', 'REGION1')");
    Exec("INSERT INTO tblCasesMilestoneYears (CaseName, MilestoneYear, BeginYear, EndYear) VALUES "
         "('RUN1', '2010', '2008', '2012'), ('RUN2', '2010', '2008', '2012')");
  }
  void Exec(const std::string& sql) { model.Db().Execute(sql); }
  // Joins the first column of all rows in the order read, with Null as "<null>". An expected
  // "RUN2" thus also proves that exactly one row is left.
  std::string Column(const std::string& sql) {
    std::string joined;
    for (dao::Reader rows = model.Db().OpenReader(sql); rows.Next();)
      joined += (joined.empty() ? "" : ", ") + rows.Get(0).TextOr("<null>");
    return joined;
  }
  // Only the names and their positions matter to these tests, so the other fields are filled
  // alike, even for BASE.
  static CaseScenarioList ListOf(const Strings& names) {
    CaseScenarioList list;
    for (const std::string& name : names) list.Append({name, "", "", 16});
    return list;
  }

  testsupport::ModelFixture model;
  testsupport::StrictPrompt prompt;
};

TEST_F(CaseRows, DeletersRemoveOnlyTheNamedCasesRowsAndScenarioRowsFollowTheList) {
  EXPECT_TRUE(modCaseAndRunModelUtils::DeleteCaseMileStoneYears(prompt, model.Db(), "RUN1"));
  EXPECT_TRUE(modCaseAndRunModelUtils::DeleteCaseRegions(prompt, model.Db(), {"RUN1"}));
  EXPECT_TRUE(modCaseAndRunModelUtils::DeleteCaseScenarios(prompt, model.Db(), {"RUN1", "RUN2"}));
  EXPECT_EQ(Column("SELECT CaseName FROM tblCasesMilestoneYears"), "RUN2");
  EXPECT_EQ(Column("SELECT CaseName FROM tblCasesRegions"), "RUN2");
  EXPECT_EQ(Column("SELECT count(*) FROM tblCasesScenarios"), "0");

  // The order number is the position in the list, counted from 1 anew for each case: S2 gets 2 and
  // S1 gets 3 in both. The deletes above have to come first, or these inserts would meet existing
  // rows.
  EXPECT_TRUE(
      modCaseAndRunModelUtils::AddNewCaseScenarios(prompt, model.Db(), ListOf({"BASE", "S2", "S1"}), {"RUN1", "RUN2"}));
  EXPECT_EQ(Column("SELECT CaseName || ' ' || ScenarioOrder || ' ' || ScenarioName FROM tblCasesScenarios "
                   "ORDER BY CaseName, ScenarioOrder"),
            "RUN1 1 BASE, RUN1 2 S2, RUN1 3 S1, RUN2 1 BASE, RUN2 2 S2, RUN2 3 S1");

  // Rows already there: the first failure is reported and ends the writing.
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(modCaseAndRunModelUtils::AddNewCaseScenarios(prompt, model.Db(), ListOf({"BASE"}), {"RUN1"}));
  ASSERT_EQ(prompt.Texts().size(), 1u);
  // Only the start and the end of the message are compared, so the text between them may vary.
  EXPECT_TRUE(prompt.Texts()[0].starts_with("Unexpected error in modCaseAndRunModelUtils::AddNewCaseScenarios: 3022 "))
      << prompt.Texts()[0];
  EXPECT_TRUE(prompt.Texts()[0].ends_with(".\nPlease contact Veltrane!"));
}

// A Null text such as TimeStep reads as an empty string, but a Null Status cannot be read: the
// helper then reports error 94 and returns nothing.
TEST_F(CaseRows, AttributesOfAStoredCaseOrTheDefaultsOfANewOne) {
  Exec("UPDATE tblCases SET Comment = 'noted', ModelName = 'TIMES', FIXBOH = '2015', StateOfWorld = '01' "
       "WHERE CaseName = 'RUN1'");
  const auto stored = modCaseAndRunModelUtils::GetCaseAttributes(prompt, model.Db(), "RUN1");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->Description, "first run");
  EXPECT_EQ(stored->Comment, "noted");
  EXPECT_EQ(stored->ModelName, "TIMES");
  EXPECT_EQ(stored->ModelDesc, "Standard TIMES");
  EXPECT_EQ(stored->StateOfWorld, "01");
  EXPECT_EQ(stored->FIXBOH, "2015");
  EXPECT_EQ(stored->TimeStep, "");  // Null
  EXPECT_EQ(stored->Status, scenarios::CaseStatus::Imported);

  // The template spells two of the keys "DefaultTimeStep" and "DefaultOverLap".
  Exec("UPDATE tblUniversal SET [Value] = CASE [Key] WHEN 'DefaultTimeStep' THEN '5' WHEN 'DefaultOverLap' THEN '2' "
       "WHEN 'DefaultModelName' THEN 'STD' ELSE [Value] END");
  // An unknown name and an empty one both lead to the defaults and are not treated as errors.
  for (const char* name : {"UNKNOWN", ""}) {
    SCOPED_TRACE(name);
    const auto defaults = modCaseAndRunModelUtils::GetCaseAttributes(prompt, model.Db(), name);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->Description, "");
    EXPECT_EQ(defaults->ModelName, "STD");
    EXPECT_EQ(defaults->TimeStep, "5");
    EXPECT_EQ(defaults->Overlap, "2");
    EXPECT_EQ(defaults->StateOfWorld, "");
    EXPECT_EQ(defaults->Status, scenarios::CaseStatus::RememberedCaseDefn);
  }

  Exec("UPDATE tblCases SET Status = NULL WHERE CaseName = 'RUN2'");
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(modCaseAndRunModelUtils::GetCaseAttributes(prompt, model.Db(), "RUN2"));
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_TRUE(prompt.Texts()[0].starts_with("Unexpected error in modCaseAndRunModelUtils::GetCaseAttributes: 94 "));
}

// Each item is the scenario name, "!" and its position. The position makes two lists with the same
// scenarios differ: S1!2 in the stored order becomes S1!3 after the swap.
TEST_F(CaseRows, TheScenarioOrderCollectionsDifferWhenTheRunOrderChanges) {
  using modCaseAndRunModelUtils::BuildScenarioOrderCollection;
  using modCaseAndRunModelUtils::BuildScenarioOrderCollectionFromListview;
  const Strings stored = BuildScenarioOrderCollection(prompt, model.Db(), "RUN1");
  EXPECT_EQ(stored, (Strings{"BASE!1", "S1!2", "S2!3"}));
  // An empty case name gives the list of a new case, which holds BASE alone.
  EXPECT_EQ(BuildScenarioOrderCollection(prompt, model.Db(), ""), Strings{"BASE!1"});
  EXPECT_TRUE(modUtilities::CollectionsHaveSameItems(
      stored, BuildScenarioOrderCollectionFromListview(ListOf({"BASE", "S1", "S2"}))));
  const Strings swapped = BuildScenarioOrderCollectionFromListview(ListOf({"BASE", "S2", "S1"}));
  EXPECT_EQ(swapped, (Strings{"BASE!1", "S2!2", "S1!3"}));
  EXPECT_FALSE(modUtilities::CollectionsHaveSameItems(stored, swapped));
}

}  // namespace
