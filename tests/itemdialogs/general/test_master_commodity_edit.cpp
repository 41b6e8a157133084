// Editing an energy commodity that is the master commodity of trade processes: the question whatever
// changed, the tests of a new name and description in every region, and one write across every
// scenario and region that touches energy commodities alone, or nothing at all.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "item_ok_fixture.h"
#include "itemdialogs/general/master_commodity_edit.h"
#include "support/missing_items.h"
#include "support/model_fixture.h"
#include "support/query_rows.h"

namespace {

using itemdialogtest::ItemOkTest;
using itemdialogtest::kCRLF;
using testsupport::QueryColumn;
using testsupport::QueryRows;
using Rows = std::vector<testsupport::TextRow>;
using ui::Answer;

// Besides the fixture's: ELC is the master commodity of TRD in BASE and S1, and TRD's group in
// REGION1 (PRC_ACTUNT, a commodity-group position); REGION3 has a process ELC with its data and
// results; REGION4 declares the commodity ELC in S1 only; results and items of the case RUN1 name
// ELC as a commodity in REGION1.
class MasterCommodityEdit : public ItemOkTest {
 public:
  // The same name ELC is placed as a commodity and as a process, in item rows, data, results and
  // case items. A rename that went by name alone would change the REGION3 rows too, and the tests
  // would show it.
  void AddToModel() override {
    model.Region("REGION3").Region("REGION4").Case("RUN1", 0, {"BASE"});
    model.Item("REGION3", "T", "ELC", 1, "a process ELC")
        .Item("REGION4", "E", "ELC", 5, "electricity four", "S1")
        .Item("REGION1", "T", "TRD", 1, "trade")
        .TimeIndependent({.region = "REGION3", .parameter = "PRC_CAPACT", .items = {"ELC"}}, 1)
        .TimeIndependent({.parameter = "PRC_ACTUNT", .items = {"TRD", "-", "ELC"}}, 1);
    // These rows carry no region, so the master commodity has to be renamed per scenario, and two
    // scenarios show that the write does not stop at BASE.
    for (const char* scenario : {"BASE", "S1"})
      model.Db().Execute("INSERT INTO tblTradeProcessAttributes (ScenarioName, TradeProcessItem, MasterCommodity) "
                         "VALUES (?, 'TRD', 'ELC')",
                         {scenario});
    // In the results the position tells the two apart: ELC stands in Item2 as the commodity of P1,
    // and in Item1 as the process of REGION3.
    for (const auto& [region, process, commodity] :
         {std::tuple{"REGION1", "P1", "ELC"}, std::tuple{"REGION3", "ELC", "GAS"}})
      model.Db().Execute("INSERT INTO tblTRESULTS (CaseName, Parameter, Region, Region2, Item1, Item2, Item3, Item4, "
                         "Item5, Item6) VALUES ('RUN1', 'VAR_FIN', ?, '-', ?, ?, '-', '-', '-', '-')",
                         {region, process, commodity});
    // Here both rows hold ELC in the same column, so position is no help; the region decides
    // whether the commodity or the process is meant.
    model.Db().Execute("INSERT INTO tblCasesItems (CaseName, Region, Item, GroupFlags) VALUES ('RUN1', 'REGION1', "
                       "'ELC', 5), ('RUN1', 'REGION3', 'ELC', 1)");
  }
  // The default is the second button of Yes and No, so a hasty Enter declines an edit that would
  // reach every scenario and region.
  const ui::Message question{
      "The Commodity ELC that you are Editing is a Master Commodity for the following Trade Processes:" + kCRLF + kCRLF +
          "TRD" + kCRLF + kCRLF +
          "If you proceed, then all editing changes to ELC will be applied in every Scenario and Region in which ELC "
          "occurs." + kCRLF + kCRLF + "Are you sure that you wish to proceed with this Edit?",
      "Rename Master Commodity?", ui::Buttons::YesNo, ui::Icon::Question, 2};

  // Messages are cleared after opening, so the counts in the tests cover only what OK shows. The
  // loop over refused names depends on this, as it opens the dialog once for each case.
  void OpenElc() {
    Open("E", items::kEditItem, "ELC", "BASE", "BASE");
    prompt.Clear();
  }
  // Asks for the old and the new name together, so a row left behind under ELC is seen along with
  // the renamed ones.
  Rows Items() { return QueryRows(Db(), "SELECT Region, Component, Item, Description FROM tblITEMS WHERE Item IN ('ELC', 'ELEC') ORDER BY Region"); }
  std::vector<std::string> Comments() {
    return QueryColumn(Db(), "SELECT ScenarioName || ' ' || Region || ' ' || Item || ' ' || Comment FROM tblItemsComments "
                             "ORDER BY Region, ScenarioName");
  }
};

TEST_F(MasterCommodityEdit, NoChangesNothingAndAFirstCommentGoesWhereBaseDeclaresTheCommodity) {
  OpenElc();
  view.comment = "it's the master";
  // Taken after the comment is typed and before OK, so the comparison shows that answering No
  // writes nothing, not even the comment.
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  prompt.Press(Answer::No);
  EXPECT_FALSE(OK());
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text, question.text);
  EXPECT_EQ(prompt.Messages()[0].title, question.title);
  EXPECT_EQ(prompt.Messages()[0].buttons, question.buttons);
  EXPECT_EQ(prompt.Messages()[0].icon, question.icon);
  EXPECT_EQ(prompt.Messages()[0].defaultButton, 2);

  // The same dialog is used again without reopening: after No it still holds the typed comment,
  // and a second OK asks the question anew.
  prompt.Press(Answer::Yes);
  EXPECT_TRUE(OK());
  // Here wrote alone reports the change and m_bAdded stays false, so a caller looking only at
  // m_bAdded would miss that the tables changed.
  EXPECT_FALSE(state->m_bAdded);
  EXPECT_TRUE(state->wrote);
  // Two rows, for REGION1 and REGION2. REGION4 declares the commodity only in S1 and REGION3 has
  // ELC only as a process, so neither receives a BASE comment.
  EXPECT_EQ(Comments(), (std::vector<std::string>{"BASE REGION1 ELC it's the master", "BASE REGION2 ELC it's the master"}));
}

TEST_F(MasterCommodityEdit, ARenameReachesEnergyCommoditiesEverywhereAndNothingElse) {
  OpenElc();
  Type("ELEC", "electricity");
  prompt.Press(Answer::Yes);
  EXPECT_TRUE(OK());
  // The new description goes to every region along with the name, so "electricity two" and
  // "electricity four" are both replaced. Row REGION3 stays as it was because its component is T.
  EXPECT_EQ(Items(), (Rows{{"REGION1", "E", "ELEC", "electricity"},
                           {"REGION2", "E", "ELEC", "electricity"},
                           {"REGION3", "T", "ELC", "a process ELC"},
                           {"REGION4", "E", "ELEC", "electricity"}}));
  // Memberships are renamed where they stand: REGION4 still has its single declaration in S1 and
  // gains none in BASE.
  EXPECT_EQ(QueryColumn(Db(), "SELECT ScenarioName || ' ' || Region FROM tblSETS WHERE Item = 'ELEC' ORDER BY 1"),
            (std::vector<std::string>{"BASE REGION1", "BASE REGION2", "S1 REGION4"}));
  EXPECT_EQ(QueryColumn(Db(), "SELECT ScenarioName || ' ' || Region || ' ' || Item1 || ' ' || Item2 FROM tblTDATA "
                              "ORDER BY 1"),
            (std::vector<std::string>{"BASE REGION1 - ELEC", "S1 REGION1 - ELEC"}));
  // PRC_CAPACT holds a process in Item1, so this ELC must survive.
  EXPECT_EQ(QueryColumn(Db(), "SELECT Region || ' ' || Item1 FROM tblTIDDATA WHERE Parameter = 'PRC_CAPACT'"),
            std::vector<std::string>{"REGION3 ELC"});
  // PRC_ACTUNT names the commodity in Item3, as the group of TRD. A rename limited to Item2 would
  // leave this row pointing to a commodity that no longer exists.
  EXPECT_EQ(QueryColumn(Db(), "SELECT Region || ' ' || Item1 || ' ' || Item3 FROM tblTIDDATA "
                              "WHERE Parameter = 'PRC_ACTUNT'"),
            std::vector<std::string>{"REGION1 TRD ELEC"});
  // One row changes in Item2 and the other keeps ELC in Item1, which shows that the rename
  // respects the position even in the results.
  EXPECT_EQ(QueryColumn(Db(), "SELECT Region || ' ' || Item1 || ' ' || Item2 FROM tblTRESULTS ORDER BY 1"),
            (std::vector<std::string>{"REGION1 P1 ELEC", "REGION3 ELC GAS"}));
  EXPECT_EQ(QueryColumn(Db(), "SELECT Region || ' ' || Item FROM tblCasesItems ORDER BY 1"),
            (std::vector<std::string>{"REGION1 ELEC", "REGION3 ELC"}));
  EXPECT_EQ(QueryColumn(Db(), "SELECT ScenarioName || ' ' || MasterCommodity FROM tblTradeProcessAttributes ORDER BY 1"),
            (std::vector<std::string>{"BASE ELEC", "S1 ELEC"}));
}

TEST_F(MasterCommodityEdit, ANameOrDescriptionInUseAnywhereIsRefused) {
  struct Case {
    std::string name, description;
    std::string text;
    processes::OkControl focus;
  };
  const std::string differentName = kCRLF + kCRLF + "Please specify a different Name.";
  const std::string differentDescription = kCRLF + kCRLF + "Please specify a different Description.";
  // Each case changes one field and leaves the other as it was, so the unchanged name or
  // description must not count as a clash with the commodity itself. The first two clash with a
  // process and a user constraint and name the region; the last two clash with other commodities
  // and name none.
  const std::vector<Case> cases = {
      {"PX", "electricity", "The Name PX is already being used in region REGION1 as a Process Name." + differentName,
       processes::OkControl::txtName},
      {"ELC", "USER CONSTRAINT",
       "The Description 'USER CONSTRAINT' is already being used in region REGION1 as a Description for User "
       "Constraint UC1." + differentDescription,
       processes::OkControl::txtDescription},
      {"GAS", "electricity", "The Name GAS is already being used as a Commodity Name." + differentName,
       processes::OkControl::txtName},
      {"ELC", "crude oil",
       "The Description 'crude oil' is already being used as a Description for Commodity OIL." + differentDescription,
       processes::OkControl::txtDescription},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + c.description);
    OpenElc();
    Type(c.name, c.description);
    const testsupport::TableDigests before = testsupport::DigestTables(Db());
    // Yes answers the master commodity question and OK the refusal, in that order: names and
    // descriptions are tested only after the user has agreed to proceed.
    prompt.Press(Answer::Yes).Press(Answer::OK);
    EXPECT_FALSE(OK());
    EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
    ASSERT_EQ(prompt.Messages().size(), 2u);
    EXPECT_EQ(prompt.Messages()[1].text, c.text);
    EXPECT_EQ(prompt.Messages()[1].icon, ui::Icon::Information);
    // Exactly one control receives the focus, the one whose text has to be corrected.
    EXPECT_EQ(view.focus, std::vector<processes::OkControl>{c.focus});
  }
}

TEST_F(MasterCommodityEdit, AFailedRenameLeavesEveryTableAsBefore) {
  // The trigger needs a result row to be updated before it can fire; the REGION1 result of P1 and
  // ELC from AddToModel provides it. ABORT undoes only that statement, so anything written earlier
  // must be rolled back by the edit itself.
  Db().Execute("CREATE TEMP TRIGGER refuse_results BEFORE UPDATE ON tblTRESULTS BEGIN SELECT RAISE(ABORT, 'refused'); END");
  OpenElc();
  Type("ELEC", "electricity");
  // The comment gives the edit one more table to write, and it must not remain when the rename
  // fails.
  view.comment = "renamed";
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  prompt.Press(Answer::Yes).Press(Answer::OK);
  EXPECT_FALSE(OK());
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
  ASSERT_EQ(prompt.Messages().size(), 2u);
  // Only the beginning is compared, as the database's own error text follows the colon. The full
  // message is printed if the check fails.
  EXPECT_EQ(prompt.Messages()[1].text.rfind("Unexpected error in frmAddItem::RenameTandTIDDataAndResultsMasterCommodity"
                                            "ItemsTIMESRegIndependent when attempting rename for table tblTResults: ",
                                            0),
            0u)
      << prompt.Messages()[1].text;
  EXPECT_FALSE(state->wrote);
}

// On the demonstration model ELC is TRDELC's master commodity and, in both regions, its activity
// group: after the rename no row names ELC, nor any other item that does not exist.
TEST(MasterCommodityOnDemo, ARenameLeavesNoRowNamingAMissingItem) {
  // No answer is queued, because the test calls the write directly and the question belongs to the
  // OK path before it.
  testsupport::StrictPrompt prompt;
  testsupport::ModelFixture demo({.templateFile = "DemoModel.mdb", .years = {}});
  dao::Database& db = demo.Db();
  // The model must start without such rows; otherwise a finding at the end could not be put down
  // to the rename.
  ASSERT_EQ(testsupport::RowsNamingMissingItems(db), std::vector<std::string>{});
  // The description is the same before and after, so this is a rename alone.
  const itemdialog::MasterCommodityEdit rename{
      .oldName = "ELC", .newName = "ELEC", .oldDescription = "Electricity", .newDescription = "Electricity"};
  ASSERT_TRUE(itemdialog::WriteMasterCommodityEdit(prompt, db, rename, [] { return true; }));
  // The activity group is checked by name in both regions, because the search for missing items
  // would also come out empty if these rows had been deleted.
  EXPECT_EQ(QueryColumn(db, "SELECT Region || ' ' || Item1 || ' ' || Item3 FROM tblTIDDATA "
                            "WHERE Parameter = 'PRC_ACTUNT' AND Item1 = 'TRDELC' ORDER BY 1"),
            (std::vector<std::string>{"REGION1 TRDELC ELEC", "REGION2 TRDELC ELEC"}));
  EXPECT_EQ(testsupport::RowsNamingMissingItems(db), std::vector<std::string>{});
}

}  // namespace
