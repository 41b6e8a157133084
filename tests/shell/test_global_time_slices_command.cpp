/*
 * Drives the menu command that rebuilds the time slices of _GLOBAL from those of the other
 * regions, and checks both the message shown and the rows stored. SetUp opens a private copy of
 * the model through the program's session, and Run refreshes the menus and triggers the entry. A
 * test queues its answer before Run, because the command shows its message before the trigger
 * returns. The two failure tests compare table digests taken before and after the command.
 */
#include <QAction>
#include <filesystem>
#include <memory>

#include "shell/frm_home.h"
#include "shell/program_home.h"
#include "shell_testing.h"
#include "support/model_fixture.h"
#include "support/opened_model.h"
#include "support/query_rows.h"
#include "support/table_digests.h"

namespace {

using Names = std::vector<std::string>;

// A copy of the demonstration model whose _GLOBAL has lost the season W (item, set and order rows).
class GlobalTimeSlicesCommand : public shelltest::ShellTest {
 protected:
  void TearDown() override {
    // Without this reset the window would live on until the fixture is destroyed, which is after
    // the base TearDown.
    home_.reset();
    ShellTest::TearDown();
  }
  void SetUp() override {
    ShellTest::SetUp();
    const std::string demo = InRoot("DemoModel.mdb");
    // The deletes below go to this copy, so the built database that other tests copy stays whole.
    std::filesystem::copy_file(testsupport::BuiltDatabaseFile("DemoModel.mdb"), demo);
    home_ = std::make_unique<shelltest::ProgramHome>(prompt);
    testsupport::OpenModelFile(home_->Session(), demo);
    Db().Execute("DELETE FROM tblITEMS WHERE Region = '_GLOBAL' AND Item = 'W'");
    Db().Execute("DELETE FROM tblTIDDATA WHERE Region = '_GLOBAL' AND Item5 = 'W'");
  }
  dao::Database& Db() { return database::DatabaseOf(home_->Model()); }
  void Run() {
    frmHome& home = *home_;
    home.UpdateMenus();
    QAction* entry = home.MenuEntry("mnuGenerateGlobalTimeSlices");
    // A failed ASSERT leaves just this helper, and the test body carries on with its own checks.
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
  }
  // "<Item> <GroupFlags> <order position>" of _GLOBAL's time slices.
  Names GlobalSlices() {
    // A slice without an order row gives NULL in the subquery. IFNULL turns that into '-', since
    // joining NULL with || would make the whole text NULL.
    return testsupport::QueryColumn(
        Db(),
        "SELECT s.Item || ' ' || s.GroupFlags || ' ' || IFNULL((SELECT CAST(Value AS INTEGER) FROM tblTIDDATA d "
        "WHERE d.Region = '_GLOBAL' AND d.Item5 = s.Item AND d.Parameter IN ('TS_ORD_SEASON', 'TS_ORD_WEEKLY', "
        "'TS_ORD_DAYNITE')), '-') FROM tblSETS s "
        "INNER JOIN tblITEMS i ON i.Region = s.Region AND i.Item = s.Item WHERE i.Component = 'W' "
        "AND s.Region = '_GLOBAL' ORDER BY 1");
  }

  std::unique_ptr<shelltest::ProgramHome> home_;  // its session holds the demonstration model's copy
};

TEST_F(GlobalTimeSlicesCommand, BringsBackTheLostSeasonUnplaced) {
  prompt.Press(ui::Answer::OK);
  Run();
  EXPECT_EQ(prompt.Texts(), Names{"Global Region TimeSlices have been generated from Region TimeSlices."});
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Information);
  // S keeps position 1, the restored W gets 9999, and ANNUAL has no order row, hence '-'.
  EXPECT_EQ(GlobalSlices(), (Names{"ANNUAL 3 -", "S 5 1", "W 5 9999"}));
}

TEST_F(GlobalTimeSlicesCommand, AFailingNameCheckExplainsAndChangesNothing) {
  // W now has 9 in REGION2 but still 5 elsewhere, so one name is in conflict.
  Db().Execute("UPDATE tblSETS SET GroupFlags = 9 WHERE Region = 'REGION2' AND Item = 'W'");
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  prompt.Press(ui::Answer::OK);
  Run();
  EXPECT_EQ(prompt.Texts(),
            Names{"1 TimeSlice Names occur at different TimeSlice Levels in different Regions.\r\nThese TimeSlice "
                  "Names are: W\r\n\r\nIt is only possible to generate Global Region TimeSlices from Region TimeSlices "
                  "if each TimeSlice Name occurs at the same TimeSlice Level in every Region in which that Name "
                  "occurs."});
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
}

TEST_F(GlobalTimeSlicesCommand, AFailedGenerationLeavesTheGlobalRegionAndSaysNoSuccess) {
  // The trigger aborts the first insert into tblTIDDATA, so the command fails while it is writing.
  // Unchanged digests then show that nothing it wrote earlier was kept.
  Db().Execute("CREATE TEMP TRIGGER planted BEFORE INSERT ON tblTIDDATA BEGIN SELECT RAISE(ABORT, 'planted'); END");
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  prompt.Press(ui::Answer::OK);
  Run();
  EXPECT_EQ(prompt.Texts(), Names{"Unexpected error in "
                                  "modNewTimeSliceTIMES::GenerateGlobalRegionTimeSlicesFromRegionTimeSlices: 3317 "
                                  "planted"});
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
}

}  // namespace
