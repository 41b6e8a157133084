/*
 * Runs bulk copies of a process from a main window and checks the database, the item lists, the
 * prompts and the log that they leave. The fixture opens the demonstration model with its added
 * rows and makes BASE the edited scenario, where the checked memberships are expected. The first
 * test drives the real region dialog, so the hook that fills it in and the queued answer to its
 * confirmation must be in place before the call that opens it. The second puts a scripted popup in
 * place of the dialog and calls the older across-scenarios routine directly.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "copy/forms/bulk_copy_command.h"
#include "copy/forms/frm_copy_with_select_regions.h"
#include "core/settings.h"
#include "items/forms/item_popup_commands.h"
#include "items/forms/item_popup_entry_points.h"
#include "items/item_commands_test.h"
#include "items/scripted_item_popup.h"
#include "items/window_subject.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "support/files.h"
#include "support/missing_items.h"
#include "support/modal_dialog.h"
#include "support/table_digests.h"
#include "ui_frmCopyWithSelectRegions.h"
#include "widgets/list_views.h"

namespace {

// The item popup's region entries in a main window on the demonstration model, through the
// dialog and the routines the main window installs. REGION1 gets a process NEWP whose rows name
// a commodity NEWC that only REGION1 declares.
class BulkCopyCommand : public itemstest::ItemCommandsTest {
 protected:
  BulkCopyCommand() : ItemCommandsTest({.templateFile = "DemoModel.mdb", .years = {}}) {}
  void SetUp() override {
    ItemCommandsTest::SetUp();
    OpenWithItemDialogs([](dao::Database& db) {
      db.Execute("INSERT INTO tblITEMS (Component, Region, Item, Description) VALUES ('T', 'REGION1', 'NEWP', 'New')");
      db.Execute("INSERT INTO tblITEMS (Component, Region, Item, Description) VALUES ('E', 'REGION1', 'NEWC', 'New')");
      // An item row alone declares nothing in a scenario; these memberships do, and the first test
      // counts their copies in REGION2.
      db.Execute(
          "INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('BASE', 'REGION1', 'NEWP', 1), "
          "('BASE', 'REGION1', 'NEWC', 5)");
      // Item1 holds the process and Item2 the commodity, so a copy of NEWP has to bring NEWC along
      // or leave a row that names a missing item.
      db.Execute(
          "INSERT INTO tblTDATA (Region, Item1, Item2, ScenarioName, Parameter) "
          "VALUES ('REGION1', 'NEWP', 'NEWC', 'BASE', 'FLO_COST')");
    });
    prompt.Clear();  // the database's status, told at its first opening
    Selection().SetEditScenarioName("BASE");
  }
};

TEST_F(BulkCopyCommand, CopiesAProcessWithItsCommodityIntoAnotherRegion) {
  CSelector& processes = ShowItem("T", "NEWP!REGION1");
  // Set inside the hook, so that a dialog that never opened is told apart from a copy that went
  // wrong.
  bool shown = false;
  testsupport::WhenModalShows<frmCopyWithSelectRegions>([&](frmCopyWithSelectRegions& form) {
    shown = true;
    // The scenario drop-downs show their entries whole, descriptions included.
    for (QComboBox* combo : {form.Controls().cboOriginScenario, form.Controls().cboDestinationScenario})
      EXPECT_GE(combo->width(), combo->sizeHint().width()) << combo->currentText().toStdString();
    QTreeWidget* regions = form.Controls().lvRegions;
    for (int i = 0; i < regions->topLevelItemCount(); ++i) {
      QTreeWidgetItem* row = regions->topLevelItem(i);
      // Each row is set, not just that of REGION2, because the dialog can open with destinations
      // already ticked. A tick left on another region would be copied to and remembered as well.
      row->setCheckState(0, row->text(0) == "REGION2" ? Qt::Checked : Qt::Unchecked);
    }
    form.Controls().cmdOK->click();
  });
  prompt.Press(ui::Answer::Yes);  // the dialog's confirmation of the one item
  items::mnuPopupCopyItemsToRegions_Click(itemstest::WindowSubject(), 4);
  ASSERT_TRUE(shown);
  EXPECT_EQ(prompt.Texts().size(), 1u);
  // Two memberships although one item was selected: NEWP itself, and NEWC because the FLO_COST row
  // names it.
  EXPECT_EQ(Count("SELECT count(*) FROM tblSETS WHERE Region = 'REGION2' AND ScenarioName = 'BASE' AND "
                  "Item IN ('NEWP', 'NEWC')"),
            2);
  // The process list shown before the copy must hold the new entry without being shown again,
  // while the commodity list is read after its tab is shown.
  const std::vector<std::string> processKeys = ListKeys(processes);
  EXPECT_NE(std::find(processKeys.begin(), processKeys.end(), "NEWP!REGION2"), processKeys.end());
  const std::vector<std::string> commodityKeys = ListKeys(ShowTab("E"));
  EXPECT_NE(std::find(commodityKeys.begin(), commodityKeys.end(), "NEWC!REGION2"), commodityKeys.end());
  EXPECT_EQ(Selection().gcolLastCopyDestinationRegions(), std::vector<std::string>{"REGION2"});
  const std::string log = folders::JoinPath(folders::ProgramPath(Home().ProgramSettings().WorkFolder),
                                            "CopyLibraryOrLocalItemsToRegions.log");
  EXPECT_TRUE(std::filesystem::exists(log)) << log;
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
}

TEST_F(BulkCopyCommand, TheOlderAcrossScenariosCopyWritesOnlyItsLogsHeadingAndTheStamp) {
  CSelector& processes = ShowItem("T", "NEWP!REGION1");
  // Cleared before the digests are taken, so that the clearing does not count as a change and a
  // stamp found later comes from the calls below.
  ClearStamp();
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  std::vector<items::CopyMoveAcrossScenariosSetup> shown;
  itemstest::ScriptedItemPopup popup;
  popup.acrossScenarios = [&](database::OpenModel&, const items::CopyMoveAcrossScenariosSetup& setup) {
    // Kept for the checks after the calls; the number of entries also tells how often the popup
    // was asked.
    shown.push_back(setup);
    return items::CopyMoveAcrossScenariosChoice{
        .OKPressed = true, .OriginScenarioSelected = "BASE", .DestinationScenarioSelected = "BASE"};
  };
  database::OpenModel& model = TheModel();
  const scenarios::Selection& selection = Selection();
  const core::Settings& settings = Home().ProgramSettings();
  // Operation 2 has to end without asking the popup: of the two calls only the one with 0 adds an
  // entry to shown.
  copyitems::CopyOrMoveItemsAcrossScenariosOld(prompt, popup, model, selection, settings, processes,
                                               2);  // no such operation
  copyitems::CopyOrMoveItemsAcrossScenariosOld(prompt, popup, model, selection, settings, processes, 0);

  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].SetOperation, "Copy Item(s) across Scenarios...");
  EXPECT_EQ(shown[0].InitialOriginScenarioSelected, "BASE");
  EXPECT_EQ(shown[0].InitialDestinationScenarioSelected, "BASE");
  EXPECT_EQ(shown[0].Component, "T");
  EXPECT_TRUE(prompt.Texts().empty());
  EXPECT_TRUE(Stamped());
  // The digests name each table that differs, so a copied membership or data row would add its own
  // table to this text.
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "tblScenarios")
      << "nothing copied";
  // The count is 1 because the one selected entry, NEWP!REGION1, lies outside _LIBRARY. The text
  // is compared whole, so any further line would fail here.
  EXPECT_EQ(testsupport::ReadFile(
                folders::JoinPath(folders::ProgramPath(settings.WorkFolder), "CopyOrMoveItemsAcrossScenariosOld.log")),
            "Log file for Copy Item(s) across Scenarios...\n"
            "---------------------------------------------\n"
            "\n"
            "No. of Item-Region combinations Selected (Region <> _LIBRARY) = 1.\n"
            "\n");
}

}  // namespace
