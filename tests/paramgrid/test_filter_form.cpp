// The filter dialog's window filled for a tab: captions, headings and the buttons the tab allows.

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "selector/paramgrid/forms/frm_filter.h"
#include "grid/forms/sheet_grid_view.h"
#include "grid_controller_testing.h"
#include "support/qt_application.h"

namespace {

using FilterWindow = gridtest::GridControllerTest;

TEST_F(FilterWindow, ShowsTheTabsCriteria) {
  dataMode_ = gridtest::kEdit;
  CTable& ts = Table("T", false, 31);
  grid::SheetGrid tidGrid;
  CTable tid(Inputs());
  tid.Construct(true, &tidGrid, &tidGrid);
  tid.AddToSelector("T", selector_.get());
  // This second controller is local to the test, and the selector holds only its address.
  selector_->tables.push_back(&tid);
  Select({{"REGION1", {"P1"}}});
  ts.ChangeItem();
  // Set straight on the tab with no name saved, so the criterion has to appear in column 3, row 2
  // of the window while both filter names still read as new.
  ts.Filters().Item("Region").SetFilterRows(2, "= \"REGION1\"");

  frmFilter form(prompt);
  // The true argument says that every item is selected. That rules out the plain save-and-apply
  // button and leaves the one that selects all.
  form.PopulateForm(Model(), dataMode_, ts.Filters(), tid.Filters(), true, selector_.get(), {selector_.get()});
  EXPECT_EQ(form.windowTitle(), "TS and TID Filter");
  auto* criteriaView = form.findChild<grid::SheetGridView*>("vasFiltersTS");
  grid::SheetGrid& criteria = criteriaView->Grid();
  EXPECT_EQ(criteria.MaxCols(), 10);
  EXPECT_EQ(criteria.MaxRows(), 20);
  EXPECT_EQ(criteria.ColumnCaption(1), "Scenario");
  EXPECT_EQ(criteria.RowHeaderText(1), "Look for:");
  const QHeaderView* headings = criteriaView->verticalHeader();
  // The minimum is measured from the heading's own font and style, as text width plus a margin on
  // either side, so the check holds on any platform or font size.
  EXPECT_GE(criteriaView->ColumnWidth(0), headings->fontMetrics().horizontalAdvance("Look for:") +
                                              2 * headings->style()->pixelMetric(QStyle::PM_HeaderMargin))
      << "the heading is shown whole";
  EXPECT_EQ(criteria.RowHeaderText(2), "or:");
  EXPECT_EQ(criteria.CellText(3, 2), "= \"REGION1\"");
  EXPECT_EQ(form.findChild<QLineEdit*>("txtAppliedFilter")->text(), "<New Filter>");
  EXPECT_EQ(form.findChild<QComboBox*>("cboCurrentFilter")->currentText(), "<New Filter>");
  EXPECT_EQ(form.findChild<QComboBox*>("cboRowComp")->count(), 2);
  EXPECT_FALSE(form.findChild<QPushButton*>("cmdSaveApply")->isEnabled());  // every item selected
  EXPECT_TRUE(form.findChild<QPushButton*>("cmdSaveApplySelectAll")->isEnabled());
  // The current entry is the new filter, which has nothing stored to delete.
  EXPECT_FALSE(form.findChild<QPushButton*>("cmdDelete")->isEnabled());
  EXPECT_EQ(form.findChild<QPushButton*>("cmdCopyTStoTID")->text(), "Copy TS -> TID");
}

}  // namespace
