// The window of the library parameter editor over the editor: loading on activation, the keys a
// typed cell keeps, Cancel and OK.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "grid/forms/sheet_grid_view.h"
#include "grid/sheet_grid_model.h"
#include "grid/sheet_grid_numbering.h"
#include "library/forms/frm_edit_lib_tech_params.h"
#include "library_editor_model.h"
#include "support/modal_dialog.h"
#include "support/qt_application.h"
#include "support/temp_settings.h"
#include "ui_frmEditLibTechParams.h"

namespace {

class EditLibTechParamsWindow : public librarytest::LibraryEditorTest {
 protected:
  // Shows the window modally in mode 0 and runs `act` once it has loaded.
  void ShowAndAct(const std::function<void(frmEditLibTechParams&)>& act) {
    editor.BeforeShow();
    editor.EditLibTechParamMode = 0;
    editor.ItemSelected = "T1";
    editor.RegionSelected = "REGION1";
    frmEditLibTechParams dialog(editor);
    // Registered before exec, because exec holds this function until the dialog closes; each act
    // therefore has to end by pressing Cancel or OK.
    testsupport::WhenModalShows<frmEditLibTechParams>([&](frmEditLibTechParams& shown) {
      // Loading may finish after the window shows, so events are run in steps of 10 ms, at most
      // 200 times or about 2 seconds, until the three instances are there.
      for (int wait = 0; wait < 200 && editor.InstanceCount() != 3; ++wait) QTest::qWait(10);
      // A failed ASSERT leaves just this lambda, so act is not run on a half-loaded editor.
      ASSERT_EQ(editor.InstanceCount(), 3);
      act(shown);
    });
    dialog.exec();
  }
  testsupport::TempSettings settings;
};

TEST_F(EditLibTechParamsWindow, DeleteWhileTypingClearsNothingAndCancelSavesNothing) {
  ShowAndAct([&](frmEditLibTechParams& dialog) {
    grid::SheetGridView& view = *dialog.Controls().vasELP;
    EXPECT_FALSE(dialog.Controls().cmdOK->isEnabled());
    view.setFocus();
    view.Grid().SetActiveCell(10, 2);
    QTest::keyClick(&view, Qt::Key_7);
    ASSERT_TRUE(view.IsEditing());
    auto* line = view.findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    // Home puts the caret before the typed 7, so Delete has a character to remove inside the
    // cell's own line edit.
    QTest::keyClick(line, Qt::Key_Home);
    QTest::keyClick(line, Qt::Key_Delete);
    // The cells on either side of the edited column 10 must keep their numbers, as Delete belongs
    // to the line edit while typing.
    EXPECT_EQ(view.Grid().CellText(9, 2), "2.0000");
    EXPECT_EQ(view.Grid().CellText(11, 2), "2.0000");
    dialog.Controls().cmdCancel->click();
  });
  EXPECT_FALSE(editor.DataUpdated);
  EXPECT_EQ(Db().Scalar("SELECT T2005 FROM tblMapLibraryTechnologyParametersToDatabase WHERE Parameter = 'FLO_DELIV'")
                .ToDouble(),
            2.0);
}

TEST_F(EditLibTechParamsWindow, OKSavesAndCloses) {
  ShowAndAct([&](frmEditLibTechParams& dialog) {
    grid::SheetGrid& grid = dialog.Controls().vasELP->Grid();
    // The edit goes through the Qt model, so grid row 2 and column 9 are converted to model
    // indexes; this is the cell that OK saves as T2005 of FLO_DELIV.
    grid.Model().setData(grid.Model().index(grid::ModelRow(2), grid::ModelColumn(9)), "3");
    EXPECT_TRUE(dialog.Controls().cmdOK->isEnabled());
    dialog.Controls().cmdOK->click();
  });
  EXPECT_TRUE(editor.DataUpdated);
  EXPECT_EQ(Db().Scalar("SELECT T2005 FROM tblMapLibraryTechnologyParametersToDatabase WHERE Parameter = 'FLO_DELIV'")
                .ToDouble(),
            3.0);
}

}  // namespace
