// Run, "Default Milestone Years, B and E...": the dialog edits the database's default list.

#include <gtest/gtest.h>

#include <QPushButton>

#include "grid/sheet_grid.h"
#include "grid/sheet_grid_model.h"
#include "grid/sheet_grid_numbering.h"
#include "milestone_test_model.h"
#include "newdb/forms/frm_specify_milestone_years_b_and_e.h"
#include "runs/forms/default_milestone_years_command.h"
#include "support/modal_dialog.h"
#include "support/qt_application.h"
#include "support/temp_settings.h"
#include "ui_frmSpecifyMilestoneYearsBandE.h"

namespace {

using List = std::vector<std::string>;
using runstest::OpenModel;

// Twelve digits an entry: a milestone year, its B and its E, so the first is 2005 from 2003 to
// 2007. The next B follows the previous E by one year, 2007 then 2008.
const List kComputed = {"200520032007", "201020082012", "201520132017", "202020182022", "990100000000"};

// Unticks the year of the dialog's grid column as a click on its tick would.
void Untick(frmSpecifyMilestoneYearsBandE& dialog, int col) {
  grid::SheetGridModel& model = dialog.YearGrid().Model();
  // The row is fixed, so col alone picks the year, counted from 1: 3 is 2015, after 2005 and 2010.
  model.setData(model.index(grid::ModelRow(1), grid::ModelColumn(col)), Qt::Unchecked, Qt::CheckStateRole);
}

class DefaultMilestoneYearsCommand : public ::testing::Test {
 protected:
  testsupport::TempSettings settings;
  const core::ProgramOptions options{};
};

TEST_F(DefaultMilestoneYearsCommand, WithoutResultsYearsTheUserIsToldAndNoDialogShows) {
  // An empty list of years gives the model no results periods, the case that the command must
  // refuse.
  OpenModel model(std::vector<std::int32_t>{});
  bool shown = false;
  // The callback closes the dialog if it opens after all, so a regression fails on shown instead
  // of blocking in the modal loop.
  QPointer<QTimer> poll =
      testsupport::WhenModalShows<frmSpecifyMilestoneYearsBandE>([&](frmSpecifyMilestoneYearsBandE& dialog) {
        shown = true;
        dialog.cmdCancel_Click();
      });
  model.prompt.Press(ui::Answer::OK);
  runs::mnuRunDefaultMilestoneYearsBandE_Click(model.prompt, model.Model(), options);
  // No dialog came to end the polling, so the timer is stopped here, before it can act on a dialog
  // of a later test. The QPointer is null if the timer has already gone, and deleting null does
  // nothing.
  delete poll;
  ASSERT_EQ(model.prompt.Messages().size(), 1u);
  const ui::Message& warning = model.prompt.Messages()[0];
  EXPECT_EQ(warning.title, "No Results Time Periods");
  EXPECT_EQ(warning.text,
            "You cannot specify Default Milestone Years, B and E because this database does not have any Results Time "
            "Periods specified.\nYou should invoke 'File, Add New Time Periods to Database' and add Results Time "
            "Periods!");
  EXPECT_EQ(warning.icon, ui::Icon::Exclamation);
  EXPECT_FALSE(shown);
  EXPECT_EQ(model.StoredDefault(), List{});
}

TEST_F(DefaultMilestoneYearsCommand, OKStoresTheEditedListAndSaysSo) {
  OpenModel model;
  List shownMode;
  // Registered before the command runs, because the modal dialog holds the call until something
  // closes it. What the dialog shows is copied out here, while it is still open.
  testsupport::WhenModalShows<frmSpecifyMilestoneYearsBandE>([&](frmSpecifyMilestoneYearsBandE& dialog) {
    shownMode = {std::to_string(dialog.CallingMode()), dialog.Controls().lblCalledFromGamsOrCase->text().toStdString()};
    Untick(dialog, 3);  // 2015
    dialog.Controls().cmdOK->click();
  });
  model.prompt.Press(ui::Answer::OK);
  runs::mnuRunDefaultMilestoneYearsBandE_Click(model.prompt, model.Model(), options);
  EXPECT_EQ(shownMode,
            (List{"5", "Default Milestone Years, B and E stored in Database are displayed in Edit mode."}));
  EXPECT_EQ(model.prompt.Texts(), List{"Default Milestone Years, B and E for this database have been updated."});
  // Without 2015 its neighbours share the gap: 2010 now ends at 2015, halfway to 2020, and 2020
  // begins at 2016. The entries for 2005 and 9901 stay as they were.
  EXPECT_EQ(model.StoredDefault(), (List{"200520032007", "201020082015", "202020162022", "990100000000"}));
}

TEST_F(DefaultMilestoneYearsCommand, CancelStoresNothing) {
  OpenModel model;
  testsupport::WhenModalShows<frmSpecifyMilestoneYearsBandE>([&](frmSpecifyMilestoneYearsBandE& dialog) {
    // The edit gives Cancel something to discard; without it, the stored list would be the same
    // whichever button closed the dialog.
    Untick(dialog, 3);
    dialog.Controls().cmdCancel->click();
  });
  runs::mnuRunDefaultMilestoneYearsBandE_Click(model.prompt, model.Model(), options);
  EXPECT_EQ(model.StoredDefault(), kComputed);  // as the first read computed it
}

}  // namespace
