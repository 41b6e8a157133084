// Deleting periods from the open database: the dialog's grids, its questions and the File menu road.

#include <memory>

#include "grid/sheet_grid.h"
#include "newdb/forms/frm_delete_periods_from_database.h"
#include "newdb/forms/period_grid_widget.h"
#include "newdb/period_change.h"
#include "newdb/period_sides.h"
#include "period_dialog_test.h"
#include "session/file_menu.h"
#include "support/modal_dialog.h"
#include "support/qt_application.h"
#include "ui_frmDeletePeriodsFromDatabase.h"

namespace {

using newdb::kDataSide;
using newdb::kResultsSide;
using Years = std::vector<std::string>;

// Sets the check cells of the years in the grid.
void Tick(PeriodGridWidget& side, std::initializer_list<const char*> years) {
  // Columns count from 1 and the grid has a single row, so the cell to tick is found by its
  // caption alone. A year that matches no caption ticks nothing and raises no error, so a mistyped
  // year shows up only in what the caller checks afterwards.
  grid::SheetGrid& grid = side.Grid();
  for (const char* year : years)
    for (int col = 1; col <= grid.MaxCols(); ++col)
      if (grid.ColumnCaption(col) == year) grid.SetCellText(col, 1, "1");
}

// The dialog is built in SetUp after the base class has run its own, because its constructor is
// handed the model, the prompt and the settings that the base prepares. Tests that need a fresh
// form or the whole menu road leave this one unused.
class DeletePeriodsDialog : public newdbtest::PeriodDialogTest {
 protected:
  void SetUp() override {
    PeriodDialogTest::SetUp();
    dialog = std::make_unique<frmDeletePeriodsFromDatabase>(prompt, TheModel(), home.settings);
  }

  std::unique_ptr<frmDeletePeriodsFromDatabase> dialog;
};

TEST_F(DeletePeriodsDialog, LoadingShowsOneClearedCheckCellPerPeriod) {
  dialog->Form_Load();
  // Cancel stays True until a deletion has gone through, so a dialog that was only loaded counts
  // as cancelled.
  EXPECT_TRUE(dialog->Cancel());
  EXPECT_EQ(dialog->windowTitle().toStdString(), "Delete Time Periods from Database");
  EXPECT_EQ(dialog->Controls().cmdOK->text().toStdString(), "Delete");
  for (int index : {kDataSide, kResultsSide}) {
    const grid::SheetGrid& grid = dialog->Side(index).Grid();
    ASSERT_EQ(grid.MaxCols(), 6);
    EXPECT_EQ(grid.MaxRows(), 1);
    EXPECT_EQ(grid.RowHeaderText(1), "Select Periods to be Deleted");
    EXPECT_EQ(grid.CellKindAt(3, 1), grid::CellKind::Check);
    EXPECT_EQ(grid.ColumnCaption(2), "2010");
    EXPECT_TRUE(dialog->GetSelectedPeriods(index).empty());
  }
  EXPECT_TRUE(dialog->findChild<QWidget*>("lblDataTimePeriods"));
  EXPECT_TRUE(dialog->findChild<QWidget*>("lblResultsTimePeriods"));
}

TEST_F(DeletePeriodsDialog, DeleteAsksTwiceThenDropsTheTickedYears) {
  dialog->Form_Load();
  // The years are ticked in descending order, yet the selection below comes back ascending, as
  // 2005 then 2010.
  Tick(dialog->Side(kDataSide), {"2010", "2005"});
  Tick(dialog->Side(kResultsSide), {"2030"});
  EXPECT_EQ(dialog->GetSelectedPeriods(kDataSide), (Years{"2005", "2010"}));
  bool gridsClosed = false;
  dialog->SetBeforeChange([&] { gridsClosed = true; });
  // Both answers are queued before the click, because cmdOK_Click asks its two questions one after
  // the other and takes the answers in this order.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  dialog->cmdOK_Click();
  ASSERT_EQ(prompt.Messages().size(), 2u);
  EXPECT_EQ(prompt.Messages()[0].text,
            "Please confirm that you wish to delete from the current Database:\r\n\r\n"
            "  Data Time Periods: 2005,2010\r\n"
            "  Results Time Periods: 2030\r\n\r\n"
            "NOTE: This deletion is PERMANENT and cannot be undone!");
  EXPECT_EQ(prompt.Messages()[0].title, "Confirm Deletion of Data/Results Periods");
  // The second button is the default, so a plain Enter does not confirm a permanent deletion.
  EXPECT_EQ(prompt.Messages()[0].defaultButton, 2);
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(prompt.Messages()[1].title, "Second Confirm Deletion of Data/Results Periods");
  EXPECT_NE(prompt.Messages()[1].text.find("Please confirm for the second time that you wish to delete"),
            std::string::npos);
  EXPECT_FALSE(dialog->Cancel());
  EXPECT_TRUE(gridsClosed);
  // Each side touches its own tables. The data years 2005 and 2010 leave tblTDATA and tblTDataTemp
  // but stay in tblTRESULTS, while 2030 leaves the results alone and stays in the data.
  EXPECT_EQ(YearColumns("tblTDATA"), (Years{"2015", "2020", "2025", "2030"}));
  EXPECT_EQ(YearColumns("tblTDataTemp"), (Years{"2015", "2020", "2025", "2030"}));
  EXPECT_EQ(YearColumns("tblTRESULTS"), (Years{"2005", "2010", "2015", "2020", "2025"}));
}

TEST_F(DeletePeriodsDialog, RefusingAnyQuestionChangesNothing) {
  struct Case {
    const char* what;
    std::vector<ui::Answer> answers;
    bool ticked;
    bool closes;  // with Cancel True
  } cases[] = {{"first confirmation refused", {ui::Answer::Cancel}, true, false},
               {"second confirmation refused", {ui::Answer::OK, ui::Answer::Cancel}, true, false},
               {"nothing ticked, stay", {ui::Answer::No}, false, false},
               {"nothing ticked, leave", {ui::Answer::Yes}, false, true}};
  // Each case gets its own form, so ticks and the Cancel state do not carry over. The model is
  // shared by all four, which works because no case may change it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frmDeletePeriodsFromDatabase form{prompt, TheModel(), home.settings};
    // The form has to be visible first, or the later check on isVisible could not tell a form that
    // closed from one that stayed.
    form.show();
    if (c.ticked) Tick(form.Side(kResultsSide), {"2005"});
    prompt.Clear();
    for (ui::Answer answer : c.answers) prompt.Press(answer);
    form.cmdOK_Click();
    // Cancel is True for both ways out of the form and for staying in it, so the visibility check
    // is what tells leaving from staying.
    EXPECT_TRUE(form.Cancel());
    EXPECT_EQ(form.isVisible(), !c.closes);
    if (!c.ticked) {
      EXPECT_EQ(prompt.Messages()[0].text,
                "You have not selected any Data or Results Time Periods to delete.\r\n\r\n"
                "Do you wish to exit the form without deleting any Data or Results Time Periods?");
      EXPECT_EQ(prompt.Messages()[0].title, "No Data/Results Periods selected for Delete");
      EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Question);
    } else {
      // Only the results side was ticked, and a side without ticks gets no line in the question.
      EXPECT_EQ(prompt.Messages()[0].text.find("Data Time Periods"), std::string::npos);
    }
    EXPECT_EQ(form.GetSelectedPeriods(kResultsSide), c.ticked ? Years{"2005"} : Years{});
    // All six year columns are still there, including 2005, which two of the cases had ticked.
    EXPECT_EQ(YearColumns("tblTRESULTS").size(), 6u);
  }
}

TEST_F(DeletePeriodsDialog, TheFileMenuReopensTheDatabaseWithoutTheDeletedPeriods) {
  newdbtest::PeriodDialogsPort port{prompt};
  ReopenIn(port);
  // The handler has to be set before the menu click, because the click shows the dialog modally
  // and does not return until it closes. The ticks and the press on Delete therefore happen inside
  // that call.
  testsupport::WhenModalShows<frmDeletePeriodsFromDatabase>([](frmDeletePeriodsFromDatabase& shown) {
    Tick(shown.Side(kDataSide), {"2030", "2015"});
    shown.cmdOK_Click();
  });
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  session::mnuFileItem_Click(port.session, 4);
  EXPECT_TRUE(port.Called("CloseGridDataControls"));
  EXPECT_TRUE(port.Called("SetupTabsAndCsels"));
  ASSERT_TRUE(port.session.IsOpen());
  // Removing 2015 and 2030 from the six data years leaves these four in the reopened model. No
  // results year was ticked, so the results count stays at 6.
  EXPECT_EQ(port.session.Model().Periods.PeriodYears, (std::vector<std::int32_t>{2005, 2010, 2020, 2025}));
  EXPECT_EQ(port.session.Model().Periods.ResultsPeriodCount, 6);
}

}  // namespace
