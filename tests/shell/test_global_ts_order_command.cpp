/*
 * Opens the dialog that orders the time slices of _GLOBAL and checks what reaches the database
 * after OK, Cancel, the close box and a failed write. Run takes the actions to perform as a
 * function, registers it for the modal dialog and then triggers the menu entry, which returns once
 * the dialog has closed. Order reads the stored positions back as text. The tests that expect no
 * change compare table digests instead.
 */
#include <QAction>
#include <QPushButton>
#include <QTreeWidget>
#include <filesystem>
#include <memory>

#include "shell/frm_home.h"
#include "shell/program_home.h"
#include "shell_testing.h"
#include "support/modal_dialog.h"
#include "support/model_fixture.h"
#include "support/opened_model.h"
#include "support/query_rows.h"
#include "support/table_digests.h"
#include "timeslices/forms/frm_edit_global_ts_order.h"
#include "ui_frmEditGlobalTSOrder.h"

namespace {

using Names = std::vector<std::string>;
using testsupport::WhenModalShows;

// A copy of the demonstration model: _GLOBAL orders the seasons S and W; here it also holds the
// Day-Night slice DN, with its order row.
class GlobalTSOrderCommand : public shelltest::ShellTest {
 protected:
  void TearDown() override {
    // The window has to go before the base class takes down what it set up; the member itself
    // would be destroyed later than that.
    home_.reset();
    ShellTest::TearDown();
  }
  void SetUp() override {
    ShellTest::SetUp();
    const std::string demo = InRoot("DemoModel.mdb");
    std::filesystem::copy_file(testsupport::BuiltDatabaseFile("DemoModel.mdb"), demo);
    home_ = std::make_unique<shelltest::ProgramHome>(prompt);
    testsupport::OpenModelFile(home_->Session(), demo);
    Db().Execute("INSERT INTO tblITEMS (Component, Region, Item, Description, IsLibraryTechnology) "
                 "VALUES ('W', '_GLOBAL', 'DN', 'Day', 0)");
    // Position 7 is deliberately not 1, so a test can tell whether the dialog renumbered this row
    // or left it alone.
    Db().Execute("INSERT INTO tblTIDDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
                 "Parameter, LibraryOperator, HasComment, Value) "
                 "VALUES ('_GLOBAL', '-', '-', '-', '-', '-', 'DN', '-', 'BASE', 'TS_ORD_DAYNITE', 'N', 0, 7)");
  }
  dao::Database& Db() { return database::DatabaseOf(home_->Model()); }
  void Run(std::function<void(frmEditGlobalTSOrder&)> act) {
    frmHome& home = *home_;
    home.UpdateMenus();
    QAction* entry = home.MenuEntry("mnuEditGlobalTSOrder");
    ASSERT_NE(entry, nullptr);
    bool shown = false;
    // The handler must be registered before the trigger, because the modal dialog blocks there
    // until something closes it. Capturing by reference works since both variables outlive that
    // call.
    WhenModalShows<frmEditGlobalTSOrder>([&](frmEditGlobalTSOrder& dialog) {
      shown = true;
      act(dialog);
    });
    entry->trigger();
    // Without this check a command that opened no dialog would skip the assertions inside act
    // unnoticed.
    EXPECT_TRUE(shown);
  }
  // "<parameter> <time slice> <position>" of _GLOBAL's order rows.
  Names Order() {
    return testsupport::QueryColumn(Db(),
                                    "SELECT Parameter || ' ' || Item5 || ' ' || CAST(Value AS INTEGER) FROM tblTIDDATA "
                                    "WHERE Region = '_GLOBAL' AND Parameter IN ('TS_ORD_SEASON', 'TS_ORD_WEEKLY', 'TS_ORD_DAYNITE') "
                                    "ORDER BY 1");
  }
  static std::string Text(const QTreeWidget* list, int row) {
    return list->topLevelItem(row)->text(0).toStdString();
  }

  std::unique_ptr<shelltest::ProgramHome> home_;  // its session holds the demonstration model's copy
};

TEST_F(GlobalTSOrderCommand, OKStoresTheShownOrder) {
  prompt.Press(ui::Answer::OK);
  Run([](frmEditGlobalTSOrder& dialog) {
    Ui::frmEditGlobalTSOrder& ui = dialog.Controls();
    // The seasons fill list 0, while list 1 is empty because _GLOBAL has no slice for it.
    ASSERT_EQ(ui.lvTimeSliceLevel_0->topLevelItemCount(), 2);
    EXPECT_EQ(Text(ui.lvTimeSliceLevel_0, 0), "S");
    EXPECT_EQ(Text(ui.lvTimeSliceLevel_0, 1), "W");
    EXPECT_EQ(ui.lvTimeSliceLevel_1->topLevelItemCount(), 0);
    EXPECT_EQ(dialog.focusWidget(), ui.lvTimeSliceLevel_0);
    ui.cmdMoveUp_0->click();  // the last entry, W, is selected
    EXPECT_EQ(Text(ui.lvTimeSliceLevel_0, 0), "W");
    ui.cmdOK->click();
  });
  // Positions are counted from 1 within a level. Moving W up swaps the seasons to W 1 and S 2, and
  // DN, alone in its level, goes from 7 to 1 although nobody touched it.
  EXPECT_EQ(Order(), (Names{"TS_ORD_DAYNITE DN 1", "TS_ORD_SEASON S 2", "TS_ORD_SEASON W 1"}));
  EXPECT_EQ(prompt.Texts(), Names{"The Global TimeSlice Order for this database, used to order TimeSlices in SET "
                                  "ALL_TS, has been updated."});
}

TEST_F(GlobalTSOrderCommand, CancelAndTheCloseBoxStoreNothing) {
  // One digest covers both runs, so a change stored by either way of leaving the dialog would show
  // up at the end. No answer is queued, as no message is expected.
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  Run([](frmEditGlobalTSOrder& dialog) {
    dialog.Controls().cmdMoveUp_0->click();
    dialog.Controls().cmdCancel->click();
  });
  Run([](frmEditGlobalTSOrder& dialog) {
    dialog.Controls().cmdMoveUp_0->click();
    dialog.close();
  });
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
}

TEST_F(GlobalTSOrderCommand, AFailedLevelLeavesEveryLevelAsItWas) {
  // The trigger rejects updates of the Day-Night order and lets those of the seasons through. The
  // DN row from SetUp is what makes it fire. Unchanged digests therefore mean that the swap of S
  // and W was not kept either.
  Db().Execute("CREATE TEMP TRIGGER planted BEFORE UPDATE ON tblTIDDATA WHEN NEW.Parameter = 'TS_ORD_DAYNITE' "
               "BEGIN SELECT RAISE(ABORT, 'planted'); END");
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  prompt.Press(ui::Answer::OK);
  Run([](frmEditGlobalTSOrder& dialog) {
    dialog.Controls().cmdMoveUp_0->click();
    dialog.Controls().cmdOK->click();
  });
  ASSERT_EQ(prompt.Texts().size(), 1u);
  // The text is searched for the trigger's own word, which ties the message to the planted failure
  // and not to some other error.
  EXPECT_NE(prompt.Texts()[0].find("planted"), std::string::npos) << prompt.Texts()[0];
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
}

}  // namespace
