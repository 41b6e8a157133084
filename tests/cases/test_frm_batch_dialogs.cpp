// The batch management and batch edit windows driven as a user drives them, through the case
// dialogs' ManageBatches as the program provides it.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <optional>
#include <string>
#include <vector>

#include "batch_test_model.h"
#include "case_dialogs_double.h"
#include "cases/forms/frm_edit_batch.h"
#include "cases/forms/frm_manage_batches_of_runs.h"
#include "services/services.h"
#include "support/modal_dialog.h"
#include "support/qt_application.h"
#include "ui_frmEditBatch.h"
#include "ui_frmManageBatchesOfRuns.h"
#include "widgets/list_views.h"

namespace {

using casestest::Strings;

// The case dialogs double forwards ManageBatches to one real form kept for the whole test, so a
// test opens the window the way the program does while the prompt and the case picker answer by
// script. Handlers are registered before the call that opens a dialog, because that call returns
// after the dialog has closed.
class BatchWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    caseDialogs.batchManagement = [this](int callingButton, const Strings& casesToAdd) {
      return form.Show(model.Model(), callingButton, casesToAdd);
    };
    caseDialogs.picker = [](const cases::CaseScenPickerRequest&) { return std::optional<Strings>(Strings{"C4"}); };
  }
  static Strings Rows(QTreeWidget* list) {
    Strings rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) rows.push_back(list->topLevelItem(i)->text(0).toStdString());
    return rows;
  }

  casestest::BatchTestModel model;
  casestest::CaseDialogsDouble caseDialogs;
  // Declared after the prompt and the double whose addresses it takes, and before the form built
  // from it; members are constructed in this order.
  services::Services services{.prompt = &model.prompt, .caseDialogs = &caseDialogs};
  frmManageBatchesOfRuns form{services};
};

TEST_F(BatchWindows, NewBatchTypedIntoTheEditDialogIsListedAndSelected) {
  model.Batch("B1", "first", {"C1"});
  testsupport::WhenModalShows<frmManageBatchesOfRuns>([this](frmManageBatchesOfRuns& dialog) {
    Ui::frmManageBatchesOfRuns& ui = dialog.Controls();
    EXPECT_EQ(dialog.windowTitle(), "Batch Management");
    EXPECT_TRUE(ui.cmdLoadOrSave->isHidden());
    EXPECT_EQ(ui.cmdOK->text(), "Close");
    EXPECT_EQ(Rows(ui.lvBatches), Strings{"B1"});
    EXPECT_EQ(ListUtils::ItemIcon(ui.lvBatches->topLevelItem(0)), 15);
    EXPECT_TRUE(ui.cmdEdit->isEnabled());

    // Registered inside the outer handler and before the click on New, since that click does not
    // return until the edit dialog is closed.
    testsupport::WhenModalShows<frmEditBatch>([this](frmEditBatch& edit) {
      Ui::frmEditBatch& e = edit.Controls();
      EXPECT_EQ(edit.windowTitle(), "New Batch");
      EXPECT_FALSE(e.cmdOK->isEnabled());
      QTest::keyClicks(e.txtName, "b2 x.");  // upper case; the blank and the dot refused
      EXPECT_EQ(e.txtName->text(), "B2X");
      QTest::keyClicks(e.txtDescription, "it's second");
      EXPECT_EQ(e.txtDescription->text(), "its second");
      // Two refused keys in the name, the blank and the dot, and the apostrophe in the description
      // make three beeps.
      EXPECT_EQ(model.prompt.BeepCount(), 3);
      // OK is already enabled with a name and a description, before the batch has a case.
      EXPECT_TRUE(e.cmdOK->isEnabled());
      e.cmdAddCase->click();
      EXPECT_EQ(Rows(e.lvCases), Strings{"C4"});
      EXPECT_EQ(e.lvCases->currentItem()->text(2), "BASE");
      e.cmdOK->click();
    });
    ui.cmdNew->click();
    EXPECT_EQ(Rows(ui.lvBatches), (Strings{"B1", "B2X"}));
    EXPECT_EQ(ui.lvBatches->currentItem()->text(0), "B2X");
    ui.cmdOK->click();
  });
  const cases::BatchManagementResult result = caseDialogs.ManageBatches(cases::kManageBatchesButton, {});
  // B2X is the selected row, yet closing from the management mode hands back no batch to load.
  EXPECT_EQ(result.SelectedBatchForLoad, "");
  // The rows read as case name, colon, position counted from 1.
  EXPECT_EQ(model.CaseRows("B2X"), Strings{"C4:1"});
}

TEST_F(BatchWindows, TheBatchRunFormsCasesAreSavedAndAClosedLoadAnswersNoBatch) {
  testsupport::WhenModalShows<frmManageBatchesOfRuns>([this](frmManageBatchesOfRuns& dialog) {
    Ui::frmManageBatchesOfRuns& ui = dialog.Controls();
    EXPECT_EQ(ui.cmdLoadOrSave->text(), "Save...");
    EXPECT_TRUE(ui.cmdLoadOrSave->font().bold());
    EXPECT_FALSE(ui.cmdCopy->isEnabled());
    testsupport::WhenModalShows<frmEditBatch>([this](frmEditBatch& edit) {
      Ui::frmEditBatch& e = edit.Controls();
      EXPECT_EQ(edit.windowTitle(), "Save Batch of Cases from Batch Run form");
      // The cases keep the order of the caller's list; they are not sorted by name.
      EXPECT_EQ(Rows(e.lvCases), (Strings{"C3", "C1"}));
      QTest::keyClicks(e.txtName, "runs");
      QTest::keyClicks(e.txtDescription, "  saved  ");
      // The answer is queued first because the click on OK raises the "have been Saved" message
      // before it returns.
      model.prompt.Press(ui::Answer::OK);
      e.cmdOK->click();
      EXPECT_EQ(e.txtDescription->text(), "saved");
    });
    // Nothing after this click closes the management window, so a completed save has to end it as
    // well.
    ui.cmdLoadOrSave->click();
  });
  cases::BatchManagementResult result = caseDialogs.ManageBatches(cases::kSaveBatchButton, {"C3", "C1"});
  EXPECT_TRUE(result.BatchAdded);
  EXPECT_EQ(model.prompt.Messages().at(0).text, "The Cases from the Batch Run form have been Saved with Name 'RUNS'.");
  EXPECT_EQ(model.CaseRows("RUNS"), (Strings{"C3:1", "C1:2"}));

  testsupport::WhenModalShows<frmManageBatchesOfRuns>([](frmManageBatchesOfRuns& dialog) {
    EXPECT_EQ(dialog.Controls().cmdLoadOrSave->text(), "Load");
    EXPECT_EQ(dialog.Controls().cmdOK->text(), "Cancel");
    // No row is picked here: RUNS, the one batch there is, is already selected when the window
    // opens.
    dialog.Controls().cmdLoadOrSave->click();
  });
  EXPECT_EQ(caseDialogs.ManageBatches(cases::kLoadBatchButton, {}).SelectedBatchForLoad, "RUNS");
  testsupport::WhenModalShows<frmManageBatchesOfRuns>([](frmManageBatchesOfRuns& dialog) { dialog.close(); });
  // The form is the one that saved and loaded RUNS above, so this call shows that neither
  // BatchAdded nor the batch name is carried over.
  result = caseDialogs.ManageBatches(cases::kLoadBatchButton, {});
  EXPECT_EQ(result.SelectedBatchForLoad, "");
  EXPECT_FALSE(result.BatchAdded);
}

}  // namespace
