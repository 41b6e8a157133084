/*
 * Runs the item delete command, items::cmdDelete_Click, against a model database and checks the
 * messages, the remaining rows, the modification dates and the selection. The fixtures fill the
 * model in SetUp. A test then puts a tab into edit mode, selects keys, clears the prompt, queues
 * its answers and calls the command. That order matters, because the command runs to its end
 * within the call, so answers must be waiting and earlier messages must be gone. Most expectations
 * read the database directly with SQL rather than through the page.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "deletion_testing.h"
#include "shell/program_home.h"
#include "support/missing_items.h"
#include "support/opened_model.h"
#include "support/query_rows.h"
#include "window_subject.h"

namespace {

using deletiontest::Count;
using deletiontest::Keys;

// The tab constants are positions handed to deletiontest::EditTab, so they must follow the order
// of the tabs on the page.
constexpr int kCommoditiesTab = 0;
constexpr int kProcessesTab = 2;
constexpr int kTradeTab = 3;
constexpr int kTimeSlicesTab = 5;
constexpr int kParametersTab = 8;
// Stamped on the scenarios before a test begins. A scenario that still shows this date afterwards
// was not marked as modified by the command.
constexpr const char* kOldDate = "2001-01-01 00:00:00";

// Commodities A1 .. A5 of REGION1 in BASE, A1, A2 and A4 in S1 too; B1 .. B5 in BASE and S1 with
// a projection in S1. Scenarios BASE and S1 are selected.
class ItemDeletion : public selectortest::DataPageTest {
 protected:
  // The derived fixtures call this first and add their own rows to the same model. The date stamp
  // comes last here, so that it also covers S1 and S2, which are added above it.
  void SetUp() override {
    DataPageTest::SetUp();
    model.Region("REGION2").Scenario("S1").Scenario("S2");
    for (const char* item : {"A1", "A2", "A3", "A4", "A5", "B1", "B2", "B3", "B4", "B5"})
      model.Item("REGION1", "E", item, 5, std::string("commodity ") + item);
    // A3 and A5 are left out, so they exist in BASE only. They are the items that cannot be
    // deleted while S1 is edited.
    for (const char* item : {"A1", "A2", "A4", "B1", "B2", "B3", "B4", "B5"}) {
      model.Item("REGION1", "E", item, 5, std::string("commodity ") + item, "S1");
      if (item[0] == 'B')
        model.TimeSeries({.parameter = "COM_PROJ", .items = {"-", item}, .scenario = "S1"}, {1, 2, 3, 4, 5, 6});
    }
    model.Db().Execute("UPDATE tblScenarios SET ModifyDate = ?", {dao::Value(kOldDate)});
  }

  // Selects both scenarios but edits only one. With BASE selected too, an item removed from S1 can
  // still be on the tab because BASE declares it.
  CSelector& Edit(int position, const std::string& edited = "S1") {
    return deletiontest::EditTab(Page(), Home(), position, edited, {"BASE", "S1"});
  }
  std::string ModifyDate(const std::string& scenario) {
    return Db().Scalar("SELECT ModifyDate FROM tblScenarios WHERE ScenarioName = ?", {dao::Value(scenario)}).TextOr();
  }
  // Counts over all regions, so an item declared in three regions of a scenario gives 3, not 1.
  // The arguments are pasted into the SQL text and must not contain a single quote.
  long long Declared(const std::string& scenario, const std::string& item) {
    return Count(Db(), "SELECT count(*) FROM tblSETS WHERE ScenarioName = '" + scenario +
                                            "' AND Item = '" + item + "'");
  }
};

// A1, A2 and A4 are declared in S1 and can go, while A3 and A5 are not. This gives the 3 and the 2
// of the first message and two reasons after it.
TEST_F(ItemDeletion, FiveItemsOfWhichTwoCannotGo) {
  Open();
  CSelector& tab = Edit(kCommoditiesTab);
  deletiontest::Select(tab, {"A1!REGION1", "A2!REGION1", "A3!REGION1", "A4!REGION1", "A5!REGION1"}, "A1!REGION1");
  // Has to come before the command, since ListRebuilt later tells from this mark whether the list
  // was filled again.
  deletiontest::MarkList(tab);
  prompt.Clear();
  // The answers are used in the order of the messages: Yes to the deletion, Yes to seeing a
  // further reason, OK to the last reason, which has no other button.
  prompt.Press(ui::Answer::Yes).Press(ui::Answer::Yes).Press(ui::Answer::OK);
  items::cmdDelete_Click(itemstest::WindowSubject());

  const std::vector<ui::Message>& shown = prompt.Messages();
  ASSERT_EQ(shown.size(), 3u);
  // Compares only the first 89 characters, which end with "2 Item(s)". The remaining wording is
  // not checked.
  EXPECT_EQ(shown[0].text.substr(0, 89),
            "3 of the Commodity Items that you selected can be deleted from scenario S1, but 2 Item(s)");
  struct Reason {
    std::string text;
    std::string title;
    ui::Buttons buttons;
  };
  const Reason reasons[] = {
      {"You cannot delete Item A3 in Region REGION1 from Scenario BASE while editing Scenario S1!\r\n\r\n"
       "Do you wish to see any more messages regarding Items that cannot be deleted?",
       "Cannot Delete Item  (1 of 2)", ui::Buttons::YesNo},
      {"You cannot delete Item A5 in Region REGION1 from Scenario BASE while editing Scenario S1!",
       "Cannot Delete Item  (2 of 2)", ui::Buttons::OK},
  };
  // Message 0 is the question about the deletion, so reason i is found at i + 1. The size
  // assertion above keeps these indices in range.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(shown[i + 1].text, reasons[i].text);
    EXPECT_EQ(shown[i + 1].title, reasons[i].title);
    EXPECT_EQ(shown[i + 1].buttons, reasons[i].buttons);
  }
  for (const char* item : {"A1", "A2", "A4"}) {
    EXPECT_EQ(Declared("S1", item), 0) << item;
    EXPECT_EQ(Declared("BASE", item), 1) << item;
  }
  EXPECT_TRUE(deletiontest::ListRebuilt(tab));
  // Only the edited scenario gets a new date, although the reasons also speak of BASE.
  EXPECT_NE(ModifyDate("S1"), kOldDate);
  EXPECT_EQ(ModifyDate("BASE"), kOldDate);
  // BASE still declares A1 to A5, yet the current entry moves past all five because they were
  // selected. B1 is the first entry after them.
  EXPECT_EQ(tab.msItemRegion, "B1!REGION1") << "the nearest entry that was not selected";
}

TEST_F(ItemDeletion, NoneOfTheSelectedItemsCanGo) {
  Open();
  CSelector& tab = Edit(kCommoditiesTab);
  deletiontest::Select(tab, {"A3!REGION1", "A5!REGION1"}, "A3!REGION1");
  deletiontest::MarkList(tab);
  const std::string none =
      "None of the 2 Commodity Items that you selected can be deleted from scenario S1.\r\n\r\n"
      "Do you wish to see messages indicating why these 2 Items cannot be deleted?";

  prompt.Clear();
  prompt.Press(ui::Answer::No);
  items::cmdDelete_Click(itemstest::WindowSubject());
  // A single text proves that No stops the command before any reason is shown.
  ASSERT_EQ(prompt.Texts(), Keys{none});
  EXPECT_EQ(deletiontest::SelectedKeys(tab), (Keys{"A3!REGION1", "A5!REGION1"})) << "No ends the command";

  // Yes shows the reasons; No to the first silences the second.
  prompt.Clear();
  prompt.Press(ui::Answer::Yes).Press(ui::Answer::No);
  // The first run left the selection as it was, so the same two items are tried again without a
  // new Select. The two messages are the question and the first reason.
  items::cmdDelete_Click(itemstest::WindowSubject());
  ASSERT_EQ(prompt.Messages().size(), 2u);
  EXPECT_EQ(prompt.Messages()[1].title, "Cannot Delete Item  (1 of 2)");
  // Both items keep their one declaration in BASE, hence 1 + 1 = 2.
  EXPECT_EQ(Declared("BASE", "A3") + Declared("BASE", "A5"), 2);
  EXPECT_FALSE(deletiontest::ListRebuilt(tab));
  EXPECT_EQ(ModifyDate("S1"), kOldDate);
}

// With a single item there is no question first: the reason is the only message, numbered 1 of 1,
// and it has just an OK button.
TEST_F(ItemDeletion, OneItemThatCannotGoShowsItsReasonAlone) {
  Open();
  CSelector& tab = Edit(kCommoditiesTab);
  deletiontest::Select(tab, {"A3!REGION1"}, "A3!REGION1");
  deletiontest::MarkList(tab);
  prompt.Clear();
  prompt.Press(ui::Answer::OK);
  items::cmdDelete_Click(itemstest::WindowSubject());
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].title, "Cannot Delete Item  (1 of 1)");
  EXPECT_EQ(prompt.Messages()[0].buttons, ui::Buttons::OK);
  // The selection moves on to the next entry, A4, although nothing was deleted. This differs from
  // answering No to the question for several items, which keeps the selection.
  EXPECT_EQ(deletiontest::SelectedKeys(tab), Keys{"A4!REGION1"});
  EXPECT_FALSE(deletiontest::ListRebuilt(tab));
  EXPECT_EQ(ModifyDate("S1"), kOldDate);
}

// A2 is declared in both BASE and S1. Deleting it from S1 removes that declaration, but the entry
// stays on the tab and remains the current one.
TEST_F(ItemDeletion, AnItemThatAnotherSelectedScenarioDeclaresKeepsTheSelection) {
  Open();
  CSelector& tab = Edit(kCommoditiesTab);
  deletiontest::Select(tab, {"A2!REGION1"}, "A2!REGION1");
  prompt.Clear();
  prompt.Press(ui::Answer::Yes);
  items::cmdDelete_Click(itemstest::WindowSubject());
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text,
            "Are you sure that you wish to delete Commodity\r\n\r\n    A2 : commodity A2\r\n\r\n"
            "in Region REGION1 from scenario S1?\r\n\r\n"
            "(Note that all parameters involving this Commodity will also be deleted from scenario S1.)");
  EXPECT_EQ(Declared("S1", "A2"), 0);
  EXPECT_EQ(tab.msItemRegion, "A2!REGION1") << "BASE, which is selected, still declares it";
}

TEST_F(ItemDeletion, ARemovalThatFailsUndoesTheWholeCommand) {
  // The callback gets the database while the model is being opened, so the trigger is in place
  // before the command runs. The smallest 64-bit integer has no positive counterpart, so abs
  // raises an integer overflow in SQLite and the DELETE of B3's declaration fails.
  Open([](dao::Database& db) {
    db.Execute("CREATE TRIGGER FailThirdRemoval BEFORE DELETE ON tblSETS WHEN OLD.Item = 'B3' "
               "BEGIN SELECT abs(-9223372036854775807 - 1); END");
  });
  CSelector& tab = Edit(kCommoditiesTab);
  const Keys five{"B1!REGION1", "B2!REGION1", "B3!REGION1", "B4!REGION1", "B5!REGION1"};
  deletiontest::Select(tab, five, "B1!REGION1");
  deletiontest::MarkList(tab);
  // Taken after the tab and the selection are set up, so that only changes made by the command
  // itself can show up as a difference.
  const auto before = deletiontest::TableContents(Db());
  prompt.Clear();
  // Yes confirms the deletion and OK dismisses the error message that follows the failed removal.
  prompt.Press(ui::Answer::Yes).Press(ui::Answer::OK);
  items::cmdDelete_Click(itemstest::WindowSubject());

  ASSERT_EQ(prompt.Messages().size(), 2u);
  // rfind with start position 0 can match only at the beginning, so this tests for a prefix. The
  // error text after the colon is left open.
  EXPECT_EQ(prompt.Messages()[1].text.rfind("Unexpected error in CSelector::DeleteItem: ", 0), 0u)
      << prompt.Messages()[1].text;
  EXPECT_EQ(prompt.Messages()[1].icon, ui::Icon::Exclamation);
  const auto after = deletiontest::TableContents(Db());
  // Compares table by table, so a failure names the table that was not restored. B3 is in the
  // middle of the selection, and the other four must be back as well.
  for (const auto& [table, rows] : before) EXPECT_EQ(after.at(table), rows) << table;
  EXPECT_EQ(ModifyDate("S1"), kOldDate);
  EXPECT_FALSE(deletiontest::ListRebuilt(tab));
  EXPECT_EQ(deletiontest::SelectedKeys(tab), five);
}

TEST_F(ItemDeletion, RefusalsAndTabsWhereDeleteDoesNothing) {
  Open();
  // One row per situation: the tab, the edited scenario, the data mode and the key to select. An
  // empty key means that nothing is selected for that case.
  struct Case {
    const char* name;
    int tab;
    std::string edited;
    int mode;
    std::string selected;
    std::string title;  // of the refusal; empty: nothing is shown
  };
  const Case cases[] = {
      {"Browse Data", kCommoditiesTab, "S1", selector::kBrowseData, "A1!REGION1", "Cannot Delete Unless In Edit Mode"},
      {"time slices outside BASE", kTimeSlicesTab, "S1", selector::kEditData, "ANNUAL!REGION1",
       "Cannot Delete TimeSlice Items unless Editing BASE Scenario"},
      {"one _GLOBAL time slice", kTimeSlicesTab, "BASE", selector::kEditData, "ANNUAL!_GLOBAL",
       "Copy/Delete/Edit of _GLOBAL Region TimeSlices not allowed"},
      {"another time slice goes to its own deletion, which keeps ANNUAL", kTimeSlicesTab, "BASE",
       selector::kEditData, "ANNUAL!REGION1", "Deletion of Annual TimeSlice(s) not allowed"},
      {"a parameter set other than the operator parameters", kParametersTab, "S1", selector::kEditData, "", ""},
  };
  // One snapshot serves all cases and is compared after the loop, so a write in any of them fails
  // the test.
  const auto before = deletiontest::TableContents(Db());
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    CSelector& tab = Edit(each.tab, each.edited);
    if (!each.selected.empty()) deletiontest::Select(tab, {each.selected}, each.selected);
    // Set after Edit, because the mode of the case has to replace the one that preparing the tab
    // for editing left behind.
    Page().SetDataMode(each.mode);
    prompt.Clear();
    // An answer is queued only where a message is expected. In the other case the size check below
    // demands that none was shown.
    if (!each.title.empty()) prompt.Press(ui::Answer::OK);
    items::cmdDelete_Click(itemstest::WindowSubject());
    ASSERT_EQ(prompt.Messages().size(), each.title.empty() ? 0u : 1u);
    if (!each.title.empty()) EXPECT_EQ(prompt.Messages()[0].title, each.title);
  }
  EXPECT_EQ(deletiontest::TableContents(Db()), before);
}

// Process P1 only in S1, with its group item P1-G and rows in each cluster of its tab (a cost, an
// input, a user constraint's bound on it), used by case RUN1; trade processes TU (BASE and
// S1) and TX (S1 only, its REGION1 used by RUN1) in REGION1 .. REGION3, with links in S1.
class ProcessDeletion : public ItemDeletion {
 protected:
  void SetUp() override {
    ItemDeletion::SetUp();
    model.Region("REGION3").Case("RUN1", 0, {"BASE", "S1"});
    // P1 stands first in the NCAP_COST and TOP-IN rows but third in the UC_CAP row. A deletion
    // that looked only at the first item would leave the bound behind.
    model.Item("REGION1", "T", "P1", 1, "process one", "S1")
        .Item("REGION1", "D", "P1-G", 3, "group of P1", "S1")
        .TimeIndependent({.parameter = "NCAP_COST", .items = {"P1"}, .scenario = "S1"}, 5)
        .TimeIndependent({.parameter = "TOP-IN", .items = {"P1", "A1"}, .scenario = "S1"}, 1)
        .TimeSeries({.parameter = "UC_CAP", .items = {"UC1", "-", "P1", "-", "-", "UP"}, .scenario = "S1"}, {7});
    for (const char* region : {"REGION1", "REGION2", "REGION3"}) {
      model.Item(region, "T", "TU", 262145, "trade U").Item(region, "T", "TU", 262145, "trade U", "S1");
      model.Item(region, "T", "TX", 262145, "trade X", "S1");
    }
    // Both links that touch REGION2 run into it, so they name it only as Region2. A deletion in
    // REGION2 has to look at that column too. The other two links join REGION1 and REGION3 in both
    // directions.
    const std::pair<const char*, const char*> links[] = {
        {"REGION1", "REGION2"}, {"REGION3", "REGION2"}, {"REGION1", "REGION3"}, {"REGION3", "REGION1"}};
    for (const auto& [from, to] : links)
      model.TimeIndependent(
          {.region = from, .parameter = "TOP_IRE", .items = {"TU", "A1"}, .scenario = "S1", .region2 = to}, 1);
    model.TimeIndependent({.region = "REGION2", .parameter = "TOP_IRE", .items = {"TX", "A1"}, .scenario = "S1",
                           .region2 = "REGION1"},
                          1);
    // Lists P1 and TX for the case in REGION1 only, and TU not at all. This decides which items
    // the case keeps alive after a deletion.
    for (const char* row : {"('RUN1', 'REGION1', 'P1', 1)", "('RUN1', 'REGION1', 'TX', 262145)"})
      model.Db().Execute("INSERT INTO tblCasesItems (CaseName, Region, Item, GroupFlags) VALUES " + std::string(row));
    // These rows carry no region: there is one for each scenario and trade process. They can go
    // only when the process has left its last region in that scenario.
    for (const char* row : {"('BASE', 'TU')", "('S1', 'TU')", "('S1', 'TX')"})
      model.Db().Execute("INSERT INTO tblTradeProcessAttributes (ScenarioName, TradeProcessItem) VALUES " +
                         std::string(row));
  }
};

TEST_F(ProcessDeletion, AProcessThatACaseUsesMovesToDeletedWithoutItsGroupItem) {
  Open();
  CSelector& tab = Edit(kProcessesTab);
  // Cleared before the command, so that a dirty flag afterwards can come only from the deletion of
  // P1-G, which belongs to component D.
  Page().GetCsel("D")->SetIsDirty(false);
  deletiontest::Select(tab, {"P1!REGION1"}, "P1!REGION1");
  prompt.Clear();
  prompt.Press(ui::Answer::Yes);
  items::cmdDelete_Click(itemstest::WindowSubject());
  dao::Database& db = Db();
  EXPECT_EQ(Declared("S1", "P1"), 0);
  EXPECT_EQ(Declared("_DELETED", "P1"), 1);
  // Gathers P1's rows from both data tables, with the scenario in front of the parameter. A row
  // that was not moved would appear as an S1 entry and break the comparison.
  EXPECT_EQ(testsupport::QueryColumn(db, "SELECT ScenarioName || ' ' || Parameter FROM tblTIDDATA WHERE 'P1' IN "
                                         "(Item1, Item3) UNION ALL SELECT ScenarioName || ' ' || Parameter FROM "
                                         "tblTDATA WHERE 'P1' IN (Item1, Item3) ORDER BY 1"),
            (Keys{"_DELETED NCAP_COST", "_DELETED TOP-IN", "_DELETED UC_CAP"}))
      << "every cluster of the tab";
  EXPECT_EQ(Count(db, "SELECT count(*) FROM tblITEMS WHERE Item = 'P1'"), 1) << "the case and _DELETED keep it";
  // The group item is removed outright. No row is left for it in any scenario, _DELETED included.
  EXPECT_EQ(Count(db, "SELECT count(*) FROM tblITEMS WHERE Item = 'P1-G'"), 0);
  EXPECT_EQ(Count(db, "SELECT count(*) FROM tblSETS WHERE Item = 'P1-G'"), 0);
  EXPECT_TRUE(Page().GetCsel("D")->IsDirty());
}

TEST_F(ProcessDeletion, AnExchangeProcessDeletedInOneRegionTakesTheLinksIntoIt) {
  Open();
  CSelector& tab = Edit(kProcessesTab);
  deletiontest::Select(tab, {"TU!REGION2"}, "TU!REGION2");
  prompt.Clear();
  prompt.Press(ui::Answer::Yes);
  items::cmdDelete_Click(itemstest::WindowSubject());
  Keys links;
  // The filter on TU leaves out the link of TX, which also starts from REGION2 and is not affected
  // by this deletion.
  for (dao::Reader rows = Db().OpenReader(
           "SELECT Region || '>' || Region2 FROM tblTIDDATA WHERE Parameter = 'TOP_IRE' AND Item1 = 'TU' "
           "ORDER BY 1");
       rows.Next();)
    links.push_back(rows.Get(0).ToText());
  EXPECT_EQ(links, (Keys{"REGION1>REGION3", "REGION3>REGION1"}));
  // All three rows from the setup remain, since S1 still declares TU in REGION1 and REGION3.
  EXPECT_EQ(Count(Db(), "SELECT count(*) FROM tblTradeProcessAttributes"), 3)
      << "the process still trades between its other regions";
}

TEST_F(ProcessDeletion, AnExchangeProcessDeletedFromItsLastRegionTakesItsTradeAttributes) {
  Open();
  dao::Database& db = Db();
  // Rows that already name an undeclared item before the command are noted here, so that the final
  // loop objects only to new ones.
  const Keys missingBefore = testsupport::RowsNamingMissingItems(db);
  CSelector& tab = Edit(kProcessesTab);
  deletiontest::Select(tab, {"TU!REGION1", "TU!REGION2", "TU!REGION3"}, "TU!REGION1");
  prompt.Clear();
  prompt.Press(ui::Answer::Yes);
  items::cmdDelete_Click(itemstest::WindowSubject());
  EXPECT_EQ(Declared("S1", "TU"), 0);
  // Only the S1 row of TU is gone: the BASE row and the row of the other process stay.
  EXPECT_EQ(testsupport::QueryColumn(db, "SELECT ScenarioName || ' ' || TradeProcessItem FROM "
                                         "tblTradeProcessAttributes ORDER BY 1"),
            (Keys{"BASE TU", "S1 TX"}))
      << "BASE still declares TU";
  for (const std::string& row : testsupport::RowsNamingMissingItems(db))
    EXPECT_NE(std::find(missingBefore.begin(), missingBefore.end(), row), missingBefore.end())
        << row << " names an item that the deletion removed";
}

TEST_F(ProcessDeletion, TradeProcessesLeaveEveryRegionOfTheScenario) {
  Open();
  CSelector& tab = Edit(kTradeTab);
  // Keys on this tab have no region part. One key stands for the process in all regions of the
  // edited scenario.
  deletiontest::Select(tab, {"TU", "TX"}, "TU");
  prompt.Clear();
  prompt.Press(ui::Answer::Yes);
  items::cmdDelete_Click(itemstest::WindowSubject());
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text.substr(0, 31), "All 2 Trade Process Items that ");
  dao::Database& db = Db();
  EXPECT_EQ(Count(db, "SELECT count(*) FROM tblSETS WHERE ScenarioName = 'S1' AND Item IN ('TU', 'TX')"), 0);
  EXPECT_EQ(Count(db, "SELECT count(*) FROM tblSETS WHERE ScenarioName = 'BASE' AND Item = 'TU'"), 3);
  // RUN1 uses TX, yet nothing is moved to _DELETED here, unlike the deletion of P1 on the
  // processes tab.
  EXPECT_EQ(Count(db, "SELECT count(*) FROM tblSETS WHERE ScenarioName = '_DELETED'"), 0);
  // Covers the four links of TU and the one of TX. They were all in S1.
  EXPECT_EQ(Count(db, "SELECT count(*) FROM tblTIDDATA WHERE Parameter = 'TOP_IRE'"), 0);
  EXPECT_EQ(Count(db, "SELECT count(*) FROM tblTradeProcessAttributes WHERE ScenarioName = 'S1'"), 0);
  EXPECT_EQ(Count(db, "SELECT count(*) FROM tblTradeProcessAttributes WHERE ScenarioName = 'BASE'"), 1);
  EXPECT_EQ(Count(db, "SELECT count(*) FROM tblITEMS WHERE Item = 'TU'"), 3);
  // group_concat joins the regions of all matching rows, so a plain REGION1 means that one row is
  // left and those of REGION2 and REGION3 were removed.
  EXPECT_EQ(db.Scalar("SELECT group_concat(Region) FROM tblITEMS WHERE Item = 'TX'").TextOr(), "REGION1")
      << "the case still lists it there";
}

// Trade process TRD of REGION1 and REGION2 in S1, trading ELC both ways; an ordinary process TRD of
// REGION3 in S1, with a cost and an input of ELC there.
class TradeNamesakeDeletion : public ItemDeletion {
 protected:
  void SetUp() override {
    ItemDeletion::SetUp();
    model.Region("REGION3");
    for (const char* region : {"REGION1", "REGION2", "REGION3"}) model.Item(region, "E", "ELC", 5, "electricity");
    // Each region links to the other: REGION1 to REGION2 and REGION2 to REGION1. The loop variable
    // is turned into a std::string because comparing two const char pointers would compare
    // addresses, not text.
    for (const char* region : {"REGION1", "REGION2"})
      model.Item(region, "T", "TRD", 262145, "trade", "S1")
          .TimeIndependent({.region = region, .parameter = "TOP_IRE", .items = {"TRD", "ELC", "-", "-", "-", "ELC"},
                            .scenario = "S1", .region2 = std::string(region) == "REGION1" ? "REGION2" : "REGION1"},
                           1);
    // Shares the name, the component T and the scenario with the trade process. It differs in its
    // region and in the flag value, 1 instead of 262145.
    model.Item("REGION3", "T", "TRD", 1, "plant", "S1")
        .TimeIndependent({.region = "REGION3", .parameter = "NCAP_COST", .items = {"TRD"}, .scenario = "S1"}, 5)
        .TimeIndependent({.region = "REGION3", .parameter = "TOP-IN", .items = {"TRD", "ELC"}, .scenario = "S1"}, 1);
    model.Db().Execute("INSERT INTO tblTradeProcessAttributes (ScenarioName, TradeProcessItem) VALUES ('S1', 'TRD')");
  }
};

TEST_F(TradeNamesakeDeletion, AnOrdinaryProcessOfTheSameNameStays) {
  Open();
  CSelector& tab = Edit(kTradeTab);
  deletiontest::Select(tab, {"TRD"}, "TRD");
  prompt.Clear();
  prompt.Press(ui::Answer::Yes);
  items::cmdDelete_Click(itemstest::WindowSubject());
  ASSERT_EQ(prompt.Messages().size(), 1u);
  // The confirmation must not announce a deletion in the region of the ordinary process.
  EXPECT_EQ(prompt.Messages()[0].text.find("REGION3"), std::string::npos) << prompt.Messages()[0].text;
  dao::Database& db = Db();
  EXPECT_EQ(testsupport::QueryColumn(db, "SELECT ScenarioName || ' ' || Region FROM tblSETS WHERE Item = 'TRD'"),
            Keys{"S1 REGION3"});
  // The TOP_IRE rows of both trading regions are gone, while the two rows of the ordinary process
  // are untouched.
  EXPECT_EQ(testsupport::QueryColumn(db, "SELECT Region || ' ' || Parameter FROM tblTIDDATA WHERE Item1 = 'TRD' "
                                         "ORDER BY Parameter"),
            (Keys{"REGION3 NCAP_COST", "REGION3 TOP-IN"}));
  // The attribute row goes although S1 still declares an item called TRD. The namesake does not
  // count as a trade process.
  EXPECT_EQ(Count(db, "SELECT count(*) FROM tblTradeProcessAttributes"), 0);
  EXPECT_EQ(testsupport::RowsNamingMissingItems(db), Keys{});
}

// Library parent P (process) in _LIBRARY, BASE and S1, with children in REGION1 (BASE and S1) and
// REGION2; a commodity P of REGION3. Their data rows carry the library tag "L".
class LibraryDeletion : public shelltest::ShellTest {
 protected:
  // The model is filled and closed first, then opened by path through the program's own session.
  // The OK is queued before that call so that a message shown while opening finds its answer.
  void SetUp() override {
    ShellTest::SetUp();
    model.Region("REGION2").Region("REGION3").Scenario("S1");
    model.Item("_LIBRARY", "T", "P", 1, "plant")
        .Item("_LIBRARY", "T", "P", 1, "plant", "S1")
        .Item("REGION1", "T", "P", 1, "plant")
        .Item("REGION1", "T", "P", 1, "plant", "S1")
        .Item("REGION2", "T", "P", 1, "plant")
        .Item("REGION3", "E", "P", 5, "same name")
        .TimeSeries({.region = "REGION3", .parameter = "COM_PROJ", .items = {"-", "P"}}, {1, 2, 3, 4, 5, 6});
    // The last pair puts a cost row under _DELETED, where P has no declaration. It shows which
    // deletions reach that scenario and which leave it alone.
    const std::pair<const char*, const char*> costs[] = {
        {"_LIBRARY", "BASE"}, {"REGION1", "BASE"}, {"REGION1", "S1"}, {"REGION2", "BASE"}, {"REGION1", "_DELETED"}};
    for (const auto& [region, scenario] : costs)
      model.TimeIndependent({.region = region, .parameter = "NCAP_COST", .items = {"P"}, .scenario = scenario}, 9);
    model.TimeIndependent({.parameter = "TOP_IRE", .items = {"P", "-"}, .region2 = "REGION2"}, 1);
    // Has no WHERE clause, so it tags whatever tblTIDDATA holds at this point. It must therefore
    // follow the inserts above.
    model.Db().Execute("UPDATE tblTIDDATA SET LibraryOperator = 'L'");
    model.Close();
    home_ = std::make_unique<shelltest::ProgramHome>(prompt);
    prompt.Press(ui::Answer::OK);
    session::OpenDatabase(home_->Session(), model.Path());
  }
  // home_ was built on the prompt and has the model open, so it is released before the base class
  // tears down.
  void TearDown() override {
    home_.reset();
    ShellTest::TearDown();
  }

  // The list of keys must not be empty, since its first key becomes the current one. The prompt is
  // cleared at the end, so callers have to queue their answers after this call.
  CSelector& EditProcesses(const std::string& edited, const Keys& selected) {
    CSelector& tab =
        deletiontest::EditTab(home_->DataPageController(), *home_, kProcessesTab, edited, {"BASE", "S1"});
    deletiontest::Select(tab, selected, selected.front());
    prompt.Clear();
    return tab;
  }
  // The model the window opened, and its database.
  dao::Database& Db() { return database::DatabaseOf(home_->Model()); }
  // Region, scenario and tag of P's NCAP_COST rows and of its TOP_IRE row.
  Keys Tags() {
    Keys tags;
    // Sorting by parameter first puts the NCAP_COST rows ahead of the TOP_IRE row, which is why
    // the link is the last key in the expected lists. Names that start with an underscore sort
    // before those that start with a letter.
    for (dao::Reader rows = Db().OpenReader(
             "SELECT Region || ' ' || ScenarioName || ' ' || LibraryOperator FROM tblTIDDATA WHERE Item1 = 'P' "
             "ORDER BY Parameter, Region, ScenarioName");
         rows.Next();)
      tags.push_back(rows.Get(0).ToText());
    return tags;
  }

  testsupport::ModelFixture model{{.templateFile = "TemplateTIMESMultiV6-Library.mdb"}};
  // Declared after model, so it is destroyed before it if TearDown did not release it already.
  std::unique_ptr<frmHome> home_;
};

// BASE is edited, but Yes reaches further: the declarations in S1 and the data under _DELETED go
// as well. The commodity P of REGION3 has another component and keeps its item, its declaration
// and its projection.
TEST_F(LibraryDeletion, YesRemovesTheParentAndTheChildrenOfTheTabsComponentOnly) {
  EditProcesses("BASE", {"P!_LIBRARY"});
  prompt.Press(ui::Answer::Yes);
  items::cmdDelete_Click(itemstest::WindowSubject());
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].title, "Delete Library Items and Child Items?");
  EXPECT_EQ(prompt.Messages()[0].buttons, ui::Buttons::YesNoCancel);
  dao::Database& db = Db();
  EXPECT_EQ(Count(db, "SELECT count(*) FROM tblITEMS WHERE Item = 'P' AND Component = 'T'"), 0);
  EXPECT_EQ(Count(db, "SELECT count(*) FROM tblSETS WHERE Item = 'P' AND Region <> 'REGION3'"), 0);
  EXPECT_EQ(Tags(), Keys{}) << "every scenario, _DELETED included";
  EXPECT_EQ(Count(db, "SELECT count(*) FROM tblITEMS WHERE Item = 'P' AND Region = 'REGION3'"), 1);
  EXPECT_EQ(Count(db, "SELECT count(*) FROM tblSETS WHERE Item = 'P' AND Region = 'REGION3'"), 1);
  EXPECT_EQ(Count(db, "SELECT count(*) FROM tblTDATA WHERE Item2 = 'P' AND Region = 'REGION3'"), 1);
}

TEST_F(LibraryDeletion, YesTakesTheGroupItemOfTheProcessInEveryRegion) {
  // P's primary commodity group P-G of ELC and HET in _LIBRARY and REGION1, in BASE and S1.
  dao::Database& db = Db();
  for (const char* region : {"_LIBRARY", "REGION1"}) {
    const dao::Value r(region);
    db.Execute("INSERT INTO tblITEMS (Component, Region, Item) VALUES ('E', ?, 'ELC'), ('E', ?, 'HET'), "
               "('D', ?, 'P-G')",
               {r, r, r});
    for (const char* scenario : {"BASE", "S1"}) {
      const dao::Value s(scenario);
      db.Execute("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES (?, ?, 'ELC', 5), "
                 "(?, ?, 'HET', 5), (?, ?, 'P-G', 3)",
                 {s, r, s, r, s, r});
      // Two rows map the members ELC and HET to P-G, and the third ties P to P-G as its third
      // item. This is done for both regions in both scenarios.
      db.Execute("INSERT INTO tblTIDDATA (ScenarioName, Region, Region2, Parameter, Item1, Item2, Item3, Item4, "
                 "Item5, Item6, Value) VALUES (?, ?, '-', 'COM_GMAP', '-', 'ELC', 'P-G', '-', '-', '-', 1), "
                 "(?, ?, '-', 'COM_GMAP', '-', 'HET', 'P-G', '-', '-', '-', 1), "
                 "(?, ?, '-', 'PRC_ACTUNT', 'P', '-', 'P-G', '-', '-', '-', 1)",
                 {s, r, s, r, s, r});
    }
  }
  EditProcesses("BASE", {"P!_LIBRARY"});
  home_->DataPageController().GetCsel("D")->SetIsDirty(false);
  prompt.Press(ui::Answer::Yes);
  items::cmdDelete_Click(itemstest::WindowSubject());
  EXPECT_EQ(Count(db, "SELECT count(*) FROM tblITEMS WHERE Item = 'P-G'"), 0);
  EXPECT_EQ(Count(db, "SELECT count(*) FROM tblSETS WHERE Item = 'P-G'"), 0);
  EXPECT_EQ(Count(db, "SELECT count(*) FROM tblTIDDATA WHERE 'P-G' IN (Item1, Item2, Item3)"), 0);
  // Two commodities in two regions and two scenarios give 2 x 2 x 2 = 8 declarations.
  EXPECT_EQ(Count(db, "SELECT count(*) FROM tblSETS WHERE Item IN ('ELC', 'HET')"), 8) << "the members stay";
  EXPECT_TRUE(home_->DataPageController().GetCsel("D")->IsDirty());
  EXPECT_EQ(testsupport::RowsNamingMissingItems(db), Keys{});
}

TEST_F(LibraryDeletion, NoRemovesTheParentAndMakesTheChildrensValuesLocal) {
  EditProcesses("BASE", {"P!_LIBRARY"});
  prompt.Press(ui::Answer::No);
  items::cmdDelete_Click(itemstest::WindowSubject());
  dao::Database& db = Db();
  EXPECT_EQ(Count(db, "SELECT count(*) FROM tblSETS WHERE Item = 'P' AND Region = '_LIBRARY' AND ScenarioName = 'BASE'"),
            0);
  // The children that stay are REGION1 in BASE and in S1 and REGION2 in BASE.
  EXPECT_EQ(Count(db, "SELECT count(*) FROM tblSETS WHERE Item = 'P' AND Region IN ('REGION1', 'REGION2')"), 3);
  // The _LIBRARY row is gone, and the children's three costs in BASE and S1 change from L to N.
  // The cost under _DELETED and the final key, the TOP_IRE link, keep their L.
  EXPECT_EQ(Tags(), (Keys{"REGION1 _DELETED L", "REGION1 BASE N", "REGION1 S1 N", "REGION2 BASE N",
                          "REGION1 BASE L"}));
}

TEST_F(LibraryDeletion, LibraryItemsAmongOthersAreRefusedAndOutsideBaseDeletedAsAnyOther) {
  // A library item and an ordinary one are selected together. The command refuses the mixture with
  // one message and leaves both selected.
  CSelector& tab = EditProcesses("BASE", {"P!_LIBRARY", "P!REGION1"});
  prompt.Press(ui::Answer::OK);
  items::cmdDelete_Click(itemstest::WindowSubject());
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].title, "To Delete Library Region Items, select Library Region Items only");
  EXPECT_EQ(deletiontest::SelectedKeys(tab).size(), 2u);

  EditProcesses("S1", {"P!_LIBRARY"});
  prompt.Press(ui::Answer::Yes);
  items::cmdDelete_Click(itemstest::WindowSubject());
  ASSERT_EQ(prompt.Messages().size(), 1u);
  // With S1 edited, the library parent gets the ordinary question with Yes and No instead of the
  // three-button one about child items.
  EXPECT_EQ(prompt.Messages()[0].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(prompt.Messages()[0].text.substr(0, 38), "Are you sure that you wish to delete P");
  dao::Database& db = Db();
  EXPECT_EQ(db.Scalar("SELECT group_concat(ScenarioName) FROM tblSETS WHERE Item = 'P' AND Region = '_LIBRARY'")
                .TextOr(),
            "BASE");
  // All six rows keep their tag L: the deletion removed only the parent's S1 declaration, and the
  // parent's cost belongs to BASE.
  EXPECT_EQ(Tags(), (Keys{"_LIBRARY BASE L", "REGION1 _DELETED L", "REGION1 BASE L", "REGION1 S1 L",
                          "REGION2 BASE L", "REGION1 BASE L"}));
}

}  // namespace
