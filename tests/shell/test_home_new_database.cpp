/*
 * Runs the New Database command of the File menu from end to end and checks that the new file
 * takes the place of the open model. The test first opens a copy of the demonstration model
 * through the menu. It then queues the answers for the boxes and registers FillAndPressOK for the
 * modal dialog. Both must be ready before the menu entry is triggered, because the boxes are
 * answered while trigger() is still running.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <filesystem>

#include "database/open_recordsets.h"
#include "newdb/forms/frm_new_database_times.h"
#include "newdb/forms/period_side_widget.h"
#include "shell/frm_home.h"
#include "shell/program_home.h"
#include "shell_testing.h"
#include "support/model_fixture.h"
#include "ui_PeriodSideWidget.h"
#include "ui_frmNewDatabaseTIMES.h"

namespace {

namespace fs = std::filesystem;

class HomeNewDatabase : public shelltest::ShellTest {};

// Fills the dialog as a modeller would: a description and the years 2005 and 2010 on both sides.
void FillAndPressOK(frmNewDatabaseTIMES& dialog) {
  dialog.Controls().txtDescription->setText("Fresh model");
  for (int side : {newdb::kDataSide, newdb::kResultsSide}) {
    Ui::PeriodSideWidget& controls = dialog.Side(side).Controls();
    // Taking element 0 relies on both years being offered in the source list with exactly this
    // text.
    for (const char* year : {"2005", "2010"})
      controls.lstSource->findItems(year, Qt::MatchExactly)[0]->setSelected(true);
    controls.cmdAdd->click();
  }
  dialog.Controls().cmdOK->click();
}

TEST_F(HomeNewDatabase, FileNewDatabaseCreatesTheFileInTheDatabasesFolderAndOpensItInPlaceOfTheOpenModel) {
  fs::create_directory(Root() / "Zorvel_Databases");
  const std::string demo = InRoot("Zorvel_Databases/DemoModel.mdb");
  // The test works on a copy, so the built file stays as it is for other tests.
  fs::copy_file(testsupport::BuiltDatabaseFile("DemoModel.mdb"), demo);
  fs::copy_file(testsupport::BuiltDatabaseFile("TemplateTIMESMultiV6-Library.mdb"),
                InRoot("TemplateTIMESMultiV6-Library.mdb"));
  shelltest::ProgramHome home(prompt);
  prompt.Text(demo).Press(ui::Answer::OK);
  home.MenuEntry("mnuFileItem(1)")->trigger();
  ASSERT_EQ(home.Model().ModelDatabasePath, demo);

  const std::string target = InRoot("Zorvel_Databases/Fresh.mdb");
  shelltest::WhenModalShows<frmNewDatabaseTIMES>(FillAndPressOK);
  prompt.Text(target).Press(ui::Answer::OK).Press(ui::Answer::OK);  // the file box, the closing message, the status
  home.MenuEntry("mnuFileItem(0)")->trigger();

  EXPECT_EQ(prompt.FileDialogs().back().title, "New Database");
  EXPECT_EQ(prompt.Messages()[1].title, "New Database with single Region REGION1, may need additional TimeSlices");
  // Asserted, because the lines below read the open model.
  ASSERT_TRUE(home.DatabaseIsOpen());
  EXPECT_EQ(home.Model().ModelDatabasePath, target);
  // The years come back as numbers and once each, although they were added on two sides.
  EXPECT_EQ(home.Model().Periods.PeriodYears, (std::vector<std::int32_t>{2005, 2010}));
  EXPECT_EQ(home.windowTitle(), "Fresh - ZORVEL-TIMES Energy Modelling");
  EXPECT_EQ(home.findChild<QLabel*>("keyDatabase")->text().toStdString(), "Database: " + target);
  // The newest file takes slot 1 and moves the demonstration model down to slot 2.
  EXPECT_EQ(home.MenuEntry("mnuFileArray(1)")->text().toStdString(), "&1 " + target);
  EXPECT_EQ(home.MenuEntry("mnuFileArray(2)")->text().toStdString(), "&2 " + demo);
  EXPECT_NO_THROW(dao::Database::Open(demo));  // the demonstration model is closed
}

}  // namespace
