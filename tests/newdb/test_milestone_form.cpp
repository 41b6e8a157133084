// The milestone-year dialog as the user works it: ticks, typed B and E, the rule, OK and Cancel.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/settings.h"
#include "grid/forms/sheet_grid_view.h"
#include "grid/sheet_grid.h"
#include "grid/sheet_grid_numbering.h"
#include "newdb/forms/frm_specify_milestone_years_b_and_e.h"
#include "support/handed_model.h"
#include "support/qt_application.h"
#include "support/strict_prompt.h"
#include "support/temp_settings.h"
#include "ui_frmSpecifyMilestoneYearsBandE.h"

namespace {

using List = std::vector<std::string>;

constexpr grid::Colour kBrowse = 0x00C0C0C0;
constexpr grid::Colour kEdit = 0x00F0FFFF;

// The form is built from prompt, model and options, so these must stay declared above it. Its
// constructor runs before SetUp, which means the years set there reach the form later than
// construction.
class MilestoneForm : public ::testing::Test {
 protected:
  void SetUp() override {
    model.Model().Periods.ResultsPeriodYears = {2005, 2010, 2015, 2020};
  }

  // An entry is twelve digits, four for the year, four for B and four for E, with 0000 where none
  // is given: "201020082012" is 2010 with B 2008 and E 2012. The setters run before show(). A
  // failed ASSERT here ends just this helper, not the calling test.
  void Show(int mode, List entries) {
    form.SetCallingMode(mode);
    form.SetCaseName("RUN1");
    form.SetMilestoneYearsBandE(std::move(entries));
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  grid::SheetGridView& View() { return *form.Controls().vaMilestoneYears; }
  grid::SheetGrid& Grid() { return form.YearGrid(); }
  // visualRect answers in viewport coordinates, so the click has to go to the viewport too.
  // ModelRow and ModelColumn turn the grid's numbering, where the years start at column 1, into
  // model indexes.
  QPoint CellCentre(int col, int row) {
    return View().visualRect(View().model()->index(grid::ModelRow(row), grid::ModelColumn(col))).center();
  }
  void ClickCell(int col, int row) { QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, CellCentre(col, row)); }
  // Sends real key events to the cell's editor, so that limits on typing apply, and finishes the
  // edit with Return. Pending events are then processed before the caller reads the cell.
  void Type(int col, int row, const char* keys) {
    Grid().SetActiveCell(col, row);
    Grid().StartEdit();
    QLineEdit* editor = nullptr;  // an ended edit's editor may linger, hidden, until deleted
    for (QLineEdit* line : View().viewport()->findChildren<QLineEdit*>())
      if (line->isVisible()) editor = line;
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, keys);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
  }
  // Whether the year's B and E cells are editable in the edit colour, or locked, empty and in the
  // browse colour.
  void ExpectTickInvariant(int col) {
    // Row 1 holds the tick, rows 2 and 4 hold B and E. Text other than "1" counts as unticked,
    // including the "0" that unticking leaves.
    const bool ticked = Grid().CellText(col, 1) == "1";
    for (int row : {2, 4}) {
      EXPECT_EQ(Grid().IsLocked(col, row), !ticked) << col << " " << row;
      EXPECT_EQ(Grid().BackColour(col, row), ticked ? kEdit : kBrowse) << col << " " << row;
      if (!ticked) {
        EXPECT_EQ(Grid().CellText(col, row), "") << col << " " << row;
      }
    }
  }

  testsupport::TempSettings settings;
  testsupport::StrictPrompt prompt;
  testsupport::HandedModel model;  // the dialog is shown for the model's cases
  const core::ProgramOptions options{.BrowseColor = kBrowse, .EditColor = kEdit};
  frmSpecifyMilestoneYearsBandE form{prompt, model.Model(), options};
};

TEST_F(MilestoneForm, LoadsTheModeAndTheListIntoTheYearGrid) {
  // 2010 is the second of the four years and so fills column 2. The other three columns stay
  // unticked, so the loop below meets both sides of the invariant.
  Show(5, {"201020082012", "990200000000"});
  EXPECT_EQ(form.Controls().lblCalledFromGamsOrCase->text().toStdString(),
            "Default Milestone Years, B and E stored in Database are displayed in Edit mode.");
  EXPECT_TRUE(form.Controls().cmdLoadDefaultMYears->isHidden());
  EXPECT_TRUE(form.Controls().cmdSaveAsDefaultMYears->isHidden());
  EXPECT_TRUE(form.Controls().optETSAPBandE->isChecked());
  EXPECT_EQ(Grid().MaxCols(), 4);
  EXPECT_EQ(Grid().RowHeaderText(3), "Allowable Milestone Years");
  EXPECT_EQ(Grid().ColumnCaption(2), "2010");
  EXPECT_EQ(Grid().CellText(2, 3), "2010");
  EXPECT_TRUE(Grid().IsLocked(2, 3));
  EXPECT_EQ(Grid().CellText(2, 2), "2008");
  for (int col = 1; col <= 4; ++col) ExpectTickInvariant(col);
}

TEST_F(MilestoneForm, TickingAndUntickingKeepTheTickInvariant) {
  Show(0, {"201020082012", "990100000000"});
  ClickCell(1, 1);  // tick 2005
  EXPECT_EQ(Grid().CellText(1, 1), "1");
  ExpectTickInvariant(1);
  ClickCell(2, 1);  // untick 2010
  EXPECT_EQ(Grid().CellText(2, 1), "0");
  ExpectTickInvariant(2);
  ClickCell(2, 1);  // tick it again: its cells are empty and editable
  ExpectTickInvariant(2);
  EXPECT_EQ(Grid().CellText(2, 2), "");
  ClickCell(2, 3);  // the year row takes no tick
  EXPECT_EQ(Grid().CellText(2, 1), "1");
}

TEST_F(MilestoneForm, OKHandsBackBAndEAsTheCellsShowThem) {
  Show(1, {"201000000000", "202000000000", "990100000000"});
  // The letter is refused, and the last 1 comes after four accepted digits, which leaves 2008.
  Type(2, 2, "2a0081");  // four digits at most
  EXPECT_EQ(Grid().CellText(2, 2), "2008");
  Type(4, 4, "2024");
  QTest::mouseClick(form.Controls().cmdOK, Qt::LeftButton);
  EXPECT_FALSE(form.Cancel());
  EXPECT_EQ(form.result(), QDialog::Accepted);
  // B was typed for 2010 and E for 2020. The form supplies the two cells between them, E 2015 and
  // B 2016, so the first span ends the year before the second starts. The 9901 entry comes back as
  // it went in.
  EXPECT_EQ(form.MilestoneYearsBandE(), (List{"201020082015", "202020162024", "990100000000"}));
  EXPECT_EQ(Grid().CellText(2, 4) + Grid().CellText(4, 2), "20152016");
}

TEST_F(MilestoneForm, AFailedOKKeepsTheDialogOpenWithTheFirstBActive) {
  Show(1, {"201000000000", "990100000000"});
  // The answer is set up first because the message opens inside the click. 2010 is ticked with
  // neither B nor E.
  prompt.Press(ui::Answer::OK);
  QTest::mouseClick(form.Controls().cmdOK, Qt::LeftButton);
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(form.Cancel());
  EXPECT_EQ(Grid().ActiveCell(), (grid::Cell{2, 2}));
}

TEST_F(MilestoneForm, CancelAndTheCloseBoxLeaveCancelTrue) {
  Show(0, {"201020082012", "990100000000"});
  QTest::mouseClick(form.Controls().cmdCancel, Qt::LeftButton);
  EXPECT_TRUE(form.Cancel());
  EXPECT_FALSE(form.isVisible());
  form.show();
  form.close();
  EXPECT_TRUE(form.Cancel());
}

TEST_F(MilestoneForm, ARuleClickSelectsTheRuleAndClearLeavesIt) {
  // 2030 is not among the model's years; 2010 is, so the first B cell is in column 2.
  Show(0, {"201020082012", "203000000000", "990100000000"});
  QTest::mouseClick(form.Controls().optAlternativeBandE, Qt::LeftButton);
  EXPECT_EQ(Grid().ActiveCell(), (grid::Cell{2, 2}));
  QTest::mouseClick(form.Controls().cmdClearBandE, Qt::LeftButton);
  EXPECT_TRUE(form.Controls().optAlternativeBandE->isChecked());
  EXPECT_EQ(Grid().CellText(2, 2) + Grid().CellText(2, 4), "");
  EXPECT_EQ(Grid().CellText(2, 1), "1");
}

}  // namespace
