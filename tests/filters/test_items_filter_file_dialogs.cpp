// The items filter file dialogs over a program root whose name holds capitals and a blank: the
// work folder's ".fil" files, the export name and path, the password gate and the delete-all
// question of the import.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <filesystem>
#include <string>

#include "../scenarios/scenario_dialogs_double.h"
#include "core/settings.h"
#include "filters/forms/frm_items_filter_files.h"
#include "filters_file_test.h"
#include "scenarios/selection/selection.h"
#include "services/services.h"
#include "support/files.h"
#include "support/qt_application.h"
#include "support/run_root.h"
#include "ui_frmExpTechItemsFilters.h"
#include "ui_frmImpTechItemsFilters.h"

namespace {

using ui::Answer;

// The dialogs get their collaborators through services, which points to the prompt, the launcher
// and the scenario dialogs of this fixture. A test steers them by queued answers and by replacing
// dialogs.logon.
class ItemsFilterFileDialogs : public filterstest::FilterFileTest {
 protected:
  void SetUp() override {
    FilterFileTest::SetUp();
    // The work folder is set after the base set-up, so nothing done there can replace it.
    settings.WorkFolder = root.FolderSettings().WorkFolder;
  }

  scenarios::Selection selection;
  scenariotest::ScenarioDialogsDouble dialogs;  // the password refused unless scripted
  services::Services services{.prompt = &prompt, .launcher = &testsupport_launcher, .scenarioDialogs = &dialogs};
  std::string Work() const { return root.Work().string(); }

  testsupport::RunRoot root{"Root A"};
};

TEST_F(ItemsFilterFileDialogs, ExportWritesTheTypedNameCutAtItsFirstDotInTheWorkFolder) {
  // The suggested name is the database's file name in lower case up to its first dot:
  // "Demo.Model.mdb" gives "demo", not "demo.model".
  TheModel().ModelDatabasePath = "/somewhere/Demo.Model.mdb";
  frmExpTechItemsFilters dialog(prompt, TheModel(), settings);
  dialog.FormLoad();
  Ui::frmExpTechItemsFilters& ui = dialog.Controls();
  EXPECT_EQ(dialog.windowTitle(), "Export Process Items Filters");
  EXPECT_EQ(ui.txtTechFilterFile->text(), "demo");  // the name of the file written, as the path line shows it
  EXPECT_EQ(ui.lblTechFilterFile->text().toStdString(), "Export as " + Work() + "/demo.fil:");
  EXPECT_TRUE(ui.cmdOK->isEnabled());
  ui.txtTechFilterFile->clear();
  EXPECT_FALSE(ui.cmdOK->isEnabled());
  // The path line shows the typed name whole and in lower case, "filters.b.fil", while the file is
  // written as "filters.fil", cut at the first dot.
  ui.txtTechFilterFile->setText("Filters.B");
  EXPECT_EQ(ui.lblTechFilterFile->text().toStdString(), "Export as " + Work() + "/filters.b.fil:");
  prompt.Press(Answer::OK);
  dialog.cmdOK_Click();
  EXPECT_TRUE(std::filesystem::exists(Work() + "/filters.fil"));
  // Lower case applies to the file name alone; the folder keeps its capital letters and its blank.
  EXPECT_NE(Work().find("Root A"), std::string::npos);

  // The list must also take an extension in capitals. It then has two entries, this file and the
  // filters.fil just exported, and selecting one puts its name in lower case, without the
  // extension, into the text box.
  testsupport::WriteFile(Work() + "/Other.FIL", "");
  frmExpTechItemsFilters again(prompt, TheModel(), settings);
  again.FormLoad();
  ASSERT_EQ(again.Controls().filTechFilterFiles->count(), 2);
  again.Controls().filTechFilterFiles->item(0)->setSelected(true);
  EXPECT_EQ(again.Controls().txtTechFilterFile->text(), "other");
}

TEST_F(ItemsFilterFileDialogs, ImportTakesAListedFileBehindThePasswordAndTheDeleteAllQuestion) {
  frmImpTechItemsFilters empty(services, TheModel(), settings, selection);
  empty.FormLoad();
  EXPECT_EQ(empty.Controls().filTechFilterFiles->count(), 0);
  EXPECT_FALSE(empty.Controls().cmdOK->isEnabled());
  EXPECT_EQ(empty.Controls().lblTechFiltersFile->text().toStdString(), "Import from " + Work() + "/:");
  EXPECT_EQ(empty.Controls().chkDeleteAllTechFilters->text(), "Delete All Existing Process Filters Before Import");

  testsupport::WriteFile(Work() + "/Filters.FIL", "ITEMS FILTERS\n-\tF3\t1\tThree\t1\tnull\tnull\tnull\tnull\tnull\tnull"
                                                  "\tnull\tnull\tnull\tnull\nITEMS FILTERS CELLS\n");
  // Only with a password on BASE does the dialog have something to ask for. The counter shows how
  // often it asked, and right stays false throughout, so any import that succeeds below got in
  // without the logon.
  Db().Execute("UPDATE tblScenarios SET Password = 'secret' WHERE ScenarioName = 'BASE'");
  int asked = 0;
  bool right = false;
  dialogs.logon = [&] {
    ++asked;
    return right;
  };
  // A new dialog is made because the first one filled its list while the folder was still empty.
  frmImpTechItemsFilters dialog(services, TheModel(), settings, selection);
  dialog.show();
  dialog.FormLoad();
  Ui::frmImpTechItemsFilters& ui = dialog.Controls();
  ui.filTechFilterFiles->item(0)->setSelected(true);
  EXPECT_TRUE(ui.cmdOK->isEnabled());
  EXPECT_EQ(ui.lblTechFiltersFile->text().toStdString(), "Import from " + Work() + "/filters.fil:");

  prompt.Press(Answer::OK);
  dialog.cmdOK_Click();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(prompt.BeepCount(), 1);
  EXPECT_EQ(prompt.Messages().back().text, "Importing Process Items Filters is not permitted if you do not know the password.");
  EXPECT_TRUE(dialog.isVisible());

  // With BASE as the scenario being edited the password is not asked for again, so the counter
  // stays at 1 for the rest of the test.
  selection.SetEditScenarioName("BASE");
  ui.chkDeleteAllTechFilters->setChecked(true);
  // Cancel answers the delete-all question and OK the notice after it. The prompt was not cleared,
  // so message 0 is still the password refusal and the question is message 1.
  prompt.Press(Answer::Cancel).Press(Answer::OK);
  dialog.cmdOK_Click();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(prompt.Messages()[1].title, "Confirm Deletion of All Process Items Filters");
  EXPECT_EQ(prompt.Messages()[1].defaultButton, 2);
  EXPECT_EQ(prompt.Messages().back().text, "Import Process Items Filters cancelled.");
  EXPECT_EQ(prompt.Messages().back().title, "Import Cancelled");
  EXPECT_TRUE(dialog.isVisible());

  // The deletion fails at the rule rows: the import is given up and the dialog stays.
  Db().Execute("CREATE TRIGGER refuse_rule_deletion BEFORE DELETE ON tblTDATA BEGIN DELETE FROM tblGone; END");
  prompt.Clear();
  // The three answers are for the confirmation, the error of the deletion and the cancellation
  // notice.
  prompt.Press(Answer::OK).Press(Answer::OK).Press(Answer::OK);
  dialog.cmdOK_Click();
  ASSERT_EQ(prompt.Messages().size(), 3u);
  EXPECT_EQ(prompt.Messages()[1].text.rfind("Unexpected error in modItemsFilterManagement::DeleteItemsFilterAll", 0), 0u);
  EXPECT_EQ(prompt.Messages()[2].text, "Import Process Items Filters cancelled.");
  EXPECT_EQ(prompt.Messages()[2].title, "Import Cancelled");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(Column("SELECT Item FROM tblItemsFilters ORDER BY Item"), (std::vector<std::string>{"_ALLPROC", "F1", "F2"}));
  // The trigger must go before the next click, which has to carry out the same deletion
  // successfully.
  Db().Execute("DROP TRIGGER refuse_rule_deletion");

  // One OK confirms the deletion and one closes the success message. The dialog closes only on
  // this path.
  prompt.Press(Answer::OK).Press(Answer::OK);
  dialog.cmdOK_Click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(prompt.Messages().back().text, "All 1 Process Items Filters records were successfully imported.");
  EXPECT_EQ(Column("SELECT Item FROM tblItemsFilters ORDER BY Item"), (std::vector<std::string>{"_ALLPROC", "F3"}));
  EXPECT_TRUE(std::filesystem::exists(Work() + "/ImportTechnologyItemsFilters.log"));

  // A password that cannot be read is no absent one: the failure is told, nothing is imported and
  // the dialog stays open.
  selection.SetEditScenarioName("");
  Db().Execute("ALTER TABLE tblScenarios RENAME COLUMN Password TO PasswordAway");
  frmImpTechItemsFilters again(services, TheModel(), settings, selection);
  again.show();
  again.FormLoad();
  again.Controls().filTechFilterFiles->item(0)->setSelected(true);
  prompt.Clear();
  prompt.Press(Answer::OK);
  // The click goes through the button's signal, the way a user's would, and the error still has to
  // end as a message there.
  again.Controls().cmdOK->click();
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text.rfind("Unexpected error in frmImpTechItemsFilters::cmdOK_Click: ", 0), 0u)
      << prompt.Messages()[0].text;
  EXPECT_TRUE(again.isVisible());
  // The failed read must not lead to the logon question either, so the counter has not moved.
  EXPECT_EQ(asked, 1);
}

}  // namespace
