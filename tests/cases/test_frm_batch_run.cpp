// The Batch Run window driven as a user drives it: loading, the option boxes, the list buttons,
// Run Batch with and without "Generate Files, Do Not Run", the Running state and its end.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

#include "case_dialogs_double.h"
#include "cases/forms/frm_batch_run.h"
#include "platform/launcher/scripted_run_starter.h"
#include "platform/settings/user_settings.h"
#include "runs/batch_test_model.h"
#include "runs/run_state.h"
#include "runs/run_watcher.h"
#include "scenarios/home_page_double.h"
#include "support/compaction_double.h"
#include "support/files.h"
#include "support/modal_dialog.h"
#include "support/qt_application.h"
#include "support/query_rows.h"
#include "support/run_root.h"
#include "support/strict_prompt.h"
#include "support/temp_settings.h"
#include "ui_frmBatchRun.h"
#include "widgets/list_views.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// The main window as the run watcher sees it, reduced to what a batch needs: the database, the
// settings, the home page and a session. Captions, folder boxes and imports are ignored. It keeps
// references to the settings and the home page, so both must outlive it.
class QuietMainWindow : public runs::RunWatcherWindow {
 public:
  QuietMainWindow(const core::Settings& settings, scenarios::HomePage& home) : settings_(settings), home_(home) {}
  void SetRunButtonCaptions(const std::string&, const std::string&) override {}
  void EnableFolderLocations(bool) override {}
  void BringForward() override {}
  void ImportSelectedCase() override {}
  // Follows the model pointer without a check, so SetUp must have set it before the watcher asks
  // for the database.
  dao::Database& Database() override { return *model->ModelDatabase; }
  database::SessionPort& Session() override { return session; }
  const core::Settings& ProgramSettings() override { return settings_; }
  scenarios::HomePage& Home() override { return home_; }
  launcher::Launcher* Launcher() override { return nullptr; }  // the batches here show no log

  const database::OpenModel* model = nullptr;  // the model open in the window
  testsupport::CompactionDouble session;       // the batch runs here do not compact

 private:
  const core::Settings& settings_;
  scenarios::HomePage& home_;
};

// Joins a real run watcher, the real Batch Run form and a scripted run starter. The case list
// lives in the watcher's run state and not in the form, so tests can fill it before the form is
// loaded and find it there after the form has closed. Runs are ended by writing END_GAMS files
// into the work folder, where the watcher finds them.
class BatchRunWindow : public ::testing::Test {
 protected:
  // The batch world is opened on the watcher's own state, then the quiet window is pointed at the
  // same model. Compaction is switched off in the stored options because the session is a double.
  void SetUp() override {
    opened = runstest::OpenBatchWorld(prompt, model, root, watcher.State());
    mainWindow.model = &TheModel();
    settings::SaveSetting("Batch Run Option", "AutoRepairAndCompact", "False");
  }
  // Goes past the form and fills the watcher's list directly, so a form already loaded would not
  // be told by this helper.
  void List(const Strings& names) {
    runs::AddCasesToBatchList(prompt, TheModel(), Cases(), settings, names, std::nullopt);
  }
  Strings Rows() {
    Strings rows;
    for (int i = 0; i < ui.lvCases->topLevelItemCount(); ++i) rows.push_back(ui.lvCases->topLevelItem(i)->text(0).toStdString());
    return rows;
  }
  // Gives the row index counted from 0, or -1 when the list has no current row.
  int Selected() { return ui.lvCases->indexOfTopLevelItem(ui.lvCases->currentItem()); }
  // The buttons that change the list. Run, Save Batch and Cancel are left out because the tests
  // expect other states of them while a batch runs.
  std::vector<QPushButton*> ListCommands() {
    return {ui.cmdAddCase, ui.cmdRemoveCase, ui.cmdRemoveAllCases, ui.cmdMoveUp, ui.cmdMoveDown, ui.cmdLoadBatch};
  }
  Strings Column(const std::string& sql) { return testsupport::QueryColumn(Db(), sql); }
  database::OpenModel& TheModel() { return opened->Model(); }
  // The batch case list, which the watcher's run state holds.
  std::vector<runs::BatchCaseEntry>& Cases() { return watcher.State().BatchCases; }
  dao::Database& Db() { return opened->Db(); }

  testsupport::TempSettings settingsStore;
  testsupport::RunRoot root;
  core::Settings settings = ddtest::RunSettings(root);
  testsupport::ModelFixture model{{.years = {2010, 2020}, .resultsYears = {2010, 2020}}};
  std::unique_ptr<testsupport::HandedModel> opened;
  scenariotest::HomePageDouble home;
  casestest::CaseDialogsDouble caseDialogs;
  // Prompt, starter and watcher are declared further down, so at this point just their addresses
  // may be taken. The form that uses them comes after all of them.
  services::Services services{.prompt = &prompt,
                              .runStarter = &starter,
                              .homePage = &home,
                              .runWatcher = &watcher,
                              .caseDialogs = &caseDialogs};
  testsupport::StrictPrompt prompt;
  // Must stand before the watcher, which is constructed with it, and after settings and home, to
  // which it keeps references.
  QuietMainWindow mainWindow{settings, home};
  runs::RunWatcher watcher{prompt, mainWindow, std::chrono::milliseconds(5)};
  launcher::ScriptedRunStarter starter;
  frmBatchRun form{services};
  // A reference into the form, hence declared after it.
  Ui::frmBatchRun& ui = form.Controls();
};

TEST_F(BatchRunWindow, LoadingDropsDeletedCasesAndFollowsTheSettings) {
  List({"C1", "C2", "C3"});
  // The case is deleted behind the list's back: the watcher still holds C2 until Form_Load
  // compares the list with the database.
  Db().Execute("DELETE FROM tblCases WHERE CaseName = 'C2'");
  settings::SaveSetting("Batch Run Option", "ImportResultsIntoZorvel", "False");
  settings.RunFiles.RunModeIsBat = true;
  form.Form_Load(TheModel(), settings, opened->Selection());
  EXPECT_EQ(Rows(), (Strings{"C1", "C3"}));
  // Loading selects the last row; with C1 and C3 left that is index 1.
  EXPECT_EQ(Selected(), 1);
  EXPECT_EQ(ui.lvCases->topLevelItem(0)->text(4), "C1");
  EXPECT_EQ(ListUtils::ItemIcon(ui.lvCases->topLevelItem(0)), 14);
  EXPECT_EQ(watcher.State().BatchWindow, &form);
  EXPECT_FALSE(ui.chkImportResultsIntoZorvel->isChecked());
  EXPECT_FALSE(ui.chkImportResultsAutomatically->isChecked());
  // With the first box off, the boxes that depend on it are disabled, whatever was stored for
  // them.
  EXPECT_FALSE(ui.chkImportResultsAutomatically->isEnabled());
  EXPECT_FALSE(ui.chkAutoRepairAndCompact->isEnabled());
  // Qt reads a single & in a button's text as a shortcut mark, so the doubled one is shown to the
  // user as one.
  EXPECT_EQ(ui.chkAutoRepairAndCompact->text(), "Automatic Repair && Compact after Import");

  // Ticking enables only the next box, unticked; unticking unticks and disables both.
  ui.chkImportResultsIntoZorvel->click();
  EXPECT_TRUE(ui.chkImportResultsAutomatically->isEnabled());
  EXPECT_FALSE(ui.chkImportResultsAutomatically->isChecked());
  ui.chkImportResultsAutomatically->click();
  ui.chkAutoRepairAndCompact->click();
  EXPECT_TRUE(ui.chkAutoRepairAndCompact->isChecked());
  // Unticking the head of the chain has to reach the third box too, not just its direct neighbour.
  ui.chkImportResultsIntoZorvel->click();
  for (QCheckBox* box : {ui.chkImportResultsAutomatically, ui.chkAutoRepairAndCompact}) {
    EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
  }
}

TEST_F(BatchRunWindow, TheListButtonsWorkOnTheSelectedRow) {
  List({"C1", "C2", "C3"});
  form.Form_Load(TheModel(), settings, opened->Selection());
  // After loading, the last row is selected, so this removes C3. The selection then moves to the
  // new last row, C2 at index 1.
  ui.cmdRemoveCase->click();
  EXPECT_EQ(Rows(), (Strings{"C1", "C2"}));
  EXPECT_EQ(Selected(), 1);
  // Moves C2 from index 1 to 0, and the selection goes with it, which the refused second move
  // below relies on.
  ui.cmdMoveUp->click();
  EXPECT_EQ(Rows(), (Strings{"C2", "C1"}));
  // Reads the stored list and not the widget, so it shows that the move reached the list the batch
  // is built from.
  EXPECT_EQ(runs::BatchCaseList(Cases(), TheModel())[0].ScenarioList, "BASE+S1");
  prompt.Press(ui::Answer::OK);
  ui.cmdMoveUp->click();
  EXPECT_EQ(prompt.Messages().back().text, "You cannot move this Case any higher in the order.");
  ui.cmdRemoveAllCases->click();
  EXPECT_TRUE(Rows().empty());
  // The count kept on the open model must follow the list down to zero.
  EXPECT_EQ(TheModel().BatchRunCount, 0);
  prompt.Press(ui::Answer::OK);
  ui.cmdRun->click();
  EXPECT_EQ(prompt.Messages().back().text, "You cannot do 'Run Batch' when there are no Cases!");
  EXPECT_EQ(prompt.Messages().back().icon, ui::Icon::Exclamation);
}

TEST_F(BatchRunWindow, GenerateFilesDoNotRunClosesTheDialog) {
  List({"C1", "C3"});
  // One option is stored as False and ImportResultsIntoZorvel is left unset, so the checks at the
  // end see both a kept value and a default written back.
  settings::SaveSetting("Batch Run Option", "ImportResultsAutomatically", "False");
  testsupport::WhenModalShows<frmBatchRun>([](frmBatchRun& dialog) {
    dialog.Controls().chkDoNotRun->click();
    dialog.Controls().cmdRun->click();
  });
  // Show is modal and returns because the files-only run closes the dialog by itself; the handler
  // presses nothing after Run.
  form.Show(TheModel(), settings, opened->Selection());
  EXPECT_FALSE(form.isVisible());
  // Run was pressed, but no batch is under way, so the form answers as if it had been cancelled.
  EXPECT_TRUE(form.Cancel());
  EXPECT_FALSE(watcher.State().BatchRun);
  // The watcher must not keep pointing at a dialog that has closed.
  EXPECT_EQ(watcher.State().BatchWindow, nullptr);
  // No run was requested, though the command file below was written.
  EXPECT_TRUE(starter.Requests().empty());
  EXPECT_TRUE(fs::exists(root.GamsWork() / "MASTER.CMD"));
  // Both rows are expected to have the same status, so the order of the result does not matter
  // here.
  EXPECT_EQ(Column("SELECT Status FROM tblCases WHERE CaseName IN ('C1', 'C3')"), (Strings{"4", "4"}));
  EXPECT_EQ(settings::GetSetting("Batch Run Option", "ImportResultsIntoZorvel"), "True");
  EXPECT_EQ(settings::GetSetting("Batch Run Option", "ImportResultsAutomatically"), "False");
  EXPECT_EQ(settings::GetSetting("Batch Run Option", "AutoRepairAndCompact"), "False");
}

TEST_F(BatchRunWindow, ARunningBatchKeepsTheDialogOpenUntilItEnds) {
  List({"C1", "C3"});
  // Loaded and shown without Show, so no modal loop holds the test and it can go on while the
  // batch runs.
  form.Form_Load(TheModel(), settings, opened->Selection());
  form.show();
  ui.cmdRun->click();
  EXPECT_TRUE(watcher.PollingGams());
  EXPECT_EQ(ui.cmdCancel->text(), "Stop Run");
  EXPECT_FALSE(ui.cmdRun->isEnabled());
  for (QPushButton* command : ListCommands()) EXPECT_TRUE(command->isEnabled()) << command->objectName().toStdString();
  EXPECT_TRUE(ui.cmdSaveBatch->isEnabled());
  // The line goes on with the time of the start, so its beginning alone is compared; rfind with
  // position 0 works as a "starts with".
  EXPECT_EQ(ui.lblProgress->text().toStdString().rfind("++++ Started a batch of 2 runs at ", 0), 0u);

  prompt.Press(ui::Answer::OK);
  // Closing is refused while the watcher polls: the user is sent to Stop Run and the window stays.
  form.close();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(prompt.Messages().back().text, "Click on the 'Stop Run' button if you wish to exit this form.");

  // The runs end: the dialog is back in its Editing state and may close.
  testsupport::WriteFile(root.GamsWork() / "END_GAMS.1", "*** Status: Normal completion\r\n");
  // The number in the file name is the run's place in the batch as started: 1 is C1, 2 is C3.
  // Normal completion becomes status 1 and the error status 3, as the query below checks.
  testsupport::WriteFile(root.GamsWork() / "END_GAMS.2", "*** Error detected\r\n");
  // Queued before the wait, because the question comes up while the wait processes events.
  prompt.Press(ui::Answer::No);  // the summary log is not shown
  // qWaitFor keeps the event loop turning, without which the watcher could not notice the files.
  // The ASSERT stops the test here, since the checks below need an ended batch.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !watcher.PollingGams(); }, 5000));
  EXPECT_EQ(ui.cmdCancel->text(), "Close");
  EXPECT_TRUE(ui.cmdRun->isEnabled());
  for (QPushButton* command : ListCommands()) EXPECT_TRUE(command->isEnabled()) << command->objectName().toStdString();
  EXPECT_EQ(Column("SELECT Status FROM tblCases WHERE CaseName IN ('C1', 'C3') ORDER BY CaseName"),
            (Strings{"1", "3"}));
  // The same call that was refused during the run now closes the window.
  form.close();
  EXPECT_FALSE(form.isVisible());
}

TEST_F(BatchRunWindow, TheListChangesWhileABatchRunsWithoutTouchingTheRunningBatch) {
  // Add Case takes C2 from this picker without opening a picker window.
  caseDialogs.picker = [](const cases::CaseScenPickerRequest&) { return std::vector<std::string>{"C2"}; };
  List({"C1", "C3"});
  form.Form_Load(TheModel(), settings, opened->Selection());
  form.show();
  ui.cmdRun->click();
  ASSERT_TRUE(watcher.PollingGams());
  // C1, the first run, leaves the list; C2 is queued and moved to the top.
  ui.lvCases->setCurrentItem(ui.lvCases->topLevelItem(0));
  ui.lvCases->topLevelItem(0)->setSelected(true);
  ui.cmdRemoveCase->click();
  ui.cmdAddCase->click();
  // The list goes from C1, C3 to C3 by the removal, to C3, C2 by the addition and to C2, C3 by the
  // move. No row is picked in between, so the added row must be the selected one.
  ui.cmdMoveUp->click();
  EXPECT_EQ(Rows(), (Strings{"C2", "C3"}));

  // Run 1 still belongs to C1, although C1 has left the list: the numbers follow the batch as it
  // was started and not the rows now shown.
  testsupport::WriteFile(root.GamsWork() / "END_GAMS.1", "*** Status: Normal completion\r\n");
  testsupport::WriteFile(root.GamsWork() / "END_GAMS.2", "*** Error detected\r\n");
  prompt.Press(ui::Answer::No);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !watcher.PollingGams(); }, 5000));
  // Both runs started were followed to their end, C1 too; C2 was not started, nothing twice.
  EXPECT_EQ(starter.Requests().size(), 1u);
  // The helper returns a single column, so name and status are joined into one text per case.
  EXPECT_EQ(Column("SELECT CaseName || ' ' || Status FROM tblCases WHERE CaseName IN ('C1', 'C2', 'C3') "
                   "ORDER BY CaseName"),
            (Strings{"C1 1", "C2 0", "C3 3"}));
  // The end of run 2 shows on C3's row, wherever it went; C2 keeps the picture of a listed case.
  EXPECT_EQ(ListUtils::ItemIcon(ui.lvCases->topLevelItem(0)), runs::kBatchCaseIcon);
  // Row 1 is C3, whose run has ended with an error, so its picture is no longer that of a merely
  // listed case.
  EXPECT_NE(ListUtils::ItemIcon(ui.lvCases->topLevelItem(1)), runs::kBatchCaseIcon);
  EXPECT_EQ(Rows(), (Strings{"C2", "C3"}));
}

TEST_F(BatchRunWindow, StopRunAsksWhileWatchingAndRestoresAtOnceOtherwise) {
  List({"C1"});
  form.Form_Load(TheModel(), settings, opened->Selection());
  form.show();
  ui.cmdRun->click();
  // The first click is answered with No, which must leave both the polling and the button as they
  // were.
  prompt.Press(ui::Answer::No);
  ui.cmdCancel->click();
  // A reference into the prompt's list, so its fields are read before the next click adds another
  // message.
  const ui::Message& question = prompt.Messages().back();
  EXPECT_EQ(question.title, "Confirm you wish to stop batch run");
  EXPECT_EQ(question.text.rfind("There is a batch run in progress involving 1 runs. ", 0), 0u) << question.text;
  EXPECT_EQ(question.defaultButton, 2);
  EXPECT_TRUE(watcher.PollingGams());
  EXPECT_EQ(ui.cmdCancel->text(), "Stop Run");
  prompt.Press(ui::Answer::Yes);
  ui.cmdCancel->click();
  // Yes ends the polling at once; no END_GAMS file was written for the run.
  EXPECT_FALSE(watcher.PollingGams());
  EXPECT_EQ(ui.cmdCancel->text(), "Close");

  // A batch that could not start: Stop Run restores without asking.
  starter.Answer({.pid = 0, .error = "no shell"});
  prompt.Press(ui::Answer::OK);
  ui.cmdRun->click();
  EXPECT_EQ(ui.cmdCancel->text(), "Stop Run");
  EXPECT_FALSE(watcher.PollingGams());
  // No answer is queued for this click, as no question is expected when nothing is being watched.
  ui.cmdCancel->click();
  EXPECT_EQ(ui.cmdCancel->text(), "Close");
  EXPECT_TRUE(ui.cmdRun->isEnabled());
}

TEST_F(BatchRunWindow, TheBatchRunCommandOpensTheProvidedDialog) {
  // Set here and not in SetUp, as the other tests reach the form directly.
  caseDialogs.batchRun = [this] { form.Show(TheModel(), settings, opened->Selection()); };
  List({"C1"});
  testsupport::WhenModalShows<frmBatchRun>([](frmBatchRun& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Batch Run");
    // With no batch running, the button closes the dialog instead of stopping a run.
    dialog.Controls().cmdCancel->click();
  });
  caseDialogs.ShowBatchRun();
  EXPECT_TRUE(form.Cancel());
  // Cancelling leaves the batch list as it was.
  EXPECT_EQ(Rows(), Strings{"C1"});
}

}  // namespace
