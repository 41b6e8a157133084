/*
 * Drives the units settings import and export dialogs against an opened template model and a work
 * folder in a temporary directory. Each dialog test builds a dialog, calls FormLoad, chooses or
 * names a file, queues the answers on the prompt and only then presses OK, because the click
 * handler asks its questions and finishes before it returns. Outcomes are read from the prompt's
 * recorded texts, the unit tables or the work folder.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <filesystem>
#include <string>
#include <vector>

#include "../scenarios/scenario_dialogs_double.h"
#include "core/settings.h"
#include "database/passwords.h"
#include "items/forms/frm_units_settings.h"
#include "items/units_settings.h"
#include "platform/folders/program_folders.h"
#include "services/services.h"
#include "support/files.h"
#include "support/qt_application.h"
#include "support/temp_dir.h"
#include "ui_frmExportUnits.h"
#include "ui_frmImportUnits.h"
#include "units_test.h"

namespace {

using unitstest::Rows;

// The folder keeps its case while the file name is lowered. Export replaces the extension typed,
// so units.old becomes units.unt; an empty import name leaves just the folder with a closing
// slash.
TEST(UnitsSettingsRules, PathsLowerCaseOnlyTheFileName) {
  EXPECT_EQ(items::ExportUnitsPath("/home/Models/WorkUP", "units.old"), "/home/Models/WorkUP/units.unt");
  EXPECT_EQ(items::ExportUnitsPath("/home/Models/WorkUP", "Utopia"), "/home/Models/WorkUP/utopia.unt");
  EXPECT_EQ(items::ExportNameOfDatabase("/home/Models/Utopia.mdb"), "Utopia");
  EXPECT_EQ(items::ImportFromLine("/home/Models/WorkUP", ""), "Import from /home/Models/WorkUP/:");
  EXPECT_EQ(items::ImportFromLine("/home/Models/WorkUP", "Base.UNT"), "Import from /home/Models/WorkUP/base.unt:");
}

class UnitsSettingsDialogs : public unitstest::UnitsTest {
 protected:
  // Open comes before the lines that use TheModel(), which dereferences an optional that Open
  // fills. The work folder must exist before a test writes a file there.
  void SetUp() override {
    UnitsTest::SetUp();
    Open();
    folders::SetProgramRoot(root.Path().string());
    settings.WorkFolder = "WorkUP";
    TheModel().ModelDatabasePath = "/somewhere/Utopia.mdb";
    TheModel().Flags.NewGroup = true;
    std::filesystem::create_directories(Work());
  }
  std::filesystem::path Work() const { return root.Path() / "WorkUP"; }
  // A file with a unit default of the commodity set named COM_TSL_ANNUAL by Group, CTSL_ANNUAL by NewGroup.
  void WriteUnitsFile(const std::string& name) {
    // One unit, one group membership and one default, with tabs between the fields and an empty
    // CAPUNIT section: the 3 records that a full import reports.
    testsupport::WriteFile(Work() / name,
                           "*** UNIT COMPONENTS ***\n*** UNITS ***\nGJ\tGigajoules\n*** UNIT GROUPS ***\nCOMM\tGJ\n"
                           "*** UNIT DEFAULTS ***\nE\tCOM_TSL_ANNUAL\tCOMM\tGJ\n*** CAPUNIT DEFAULTS ***\n");
  }
  // Needs FormLoad first, which fills the list. Selecting the entry enables OK and updates the
  // label. A failed ASSERT leaves only this helper, so the calling test runs on.
  void Choose(frmImportUnits& dialog, const std::string& name) {
    const auto found = dialog.Controls().filUnitsFiles->findItems(QString::fromStdString(name), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    found.front()->setSelected(true);
  }
  // The row that the default in WriteUnitsFile becomes; empty means it was not imported, as the
  // template has none.
  Rows AnnualDefault() { return Query("SELECT UnitDefault FROM tblUNITDEFAULTS WHERE Component = 'E' AND GroupFlags = 256"); }

  testsupport::TempDir root;
  scenariotest::ScenarioDialogsDouble dialogs;  // the password refused
  // Holds pointers to prompt and dialogs, so it is declared after them and destroyed before them.
  services::Services services{.prompt = &prompt, .scenarioDialogs = &dialogs};
};

TEST_F(UnitsSettingsDialogs, ImportListsTheUntFilesAndAsksThePasswordOnlyWhileBaseIsNotEditable) {
  WriteUnitsFile("units.unt");
  // The extension is matched whatever its case, so this file is listed and notes.txt is not,
  // giving 2 entries.
  testsupport::WriteFile(Work() / "Old.UNT", "");
  testsupport::WriteFile(Work() / "notes.txt", "");
  frmImportUnits dialog(services, TheModel(), settings, selection);
  dialog.FormLoad();
  Ui::frmImportUnits& controls = dialog.Controls();
  EXPECT_EQ(dialog.windowTitle(), "Import Units Settings");
  EXPECT_EQ(controls.filUnitsFiles->count(), 2);
  EXPECT_FALSE(controls.cmdOK->isEnabled());
  EXPECT_EQ(controls.lblMoneyUnitsStatus->text(), QString::fromUtf8("\u2714"));
  Choose(dialog, "units.unt");
  EXPECT_TRUE(controls.cmdOK->isEnabled());
  EXPECT_EQ(controls.lblUnitsFile->text().toStdString(), "Import from " + (Work() / "units.unt").string() + ":");

  database::WritePassword(database::kBaseModelEditPassword, Db(), "secret", nullptr);
  // While a scenario other than BASE is edited the import wants the password, which the logon
  // below refuses.
  selection.SetEditScenarioName("HIGH");
  dialogs.logon = [] { return false; };
  prompt.Press(ui::Answer::OK);
  dialog.cmdOK_Click();
  EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"Importing Units Settings is not permitted if you do not know the password."}));
  EXPECT_EQ(prompt.BeepCount(), 1);

  // A password that cannot be read is no absent one: the failure is told and nothing is imported.
  Db().Execute("ALTER TABLE tblScenarios RENAME COLUMN Password TO PasswordAway");
  prompt.Clear();
  prompt.Press(ui::Answer::OK);
  controls.cmdOK->click();
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0].rfind("Unexpected error in frmImportUnits::cmdOK_Click: ", 0), 0u) << prompt.Texts()[0];
  EXPECT_TRUE(AnnualDefault().empty());
  Db().Execute("ALTER TABLE tblScenarios RENAME COLUMN PasswordAway TO Password");

  // BASE editable: no password; the new layout names the set CTSL_ANNUAL, so COM_TSL_ANNUAL is refused.
  selection.SetEditScenarioName("BASE");
  // The last reply, OK, closes the cancelled message; the texts still hold the failure told
  // before, hence back().
  prompt.Press(ui::Answer::No).Press(ui::Answer::No).Press(ui::Answer::OK);
  dialog.cmdOK_Click();
  EXPECT_EQ(prompt.Texts().back(), "Import Units Settings cancelled.");
  EXPECT_TRUE(AnnualDefault().empty());
}

TEST_F(UnitsSettingsDialogs, ADatabaseWithoutNewGroupImportsUnderTheOldLayout) {
  WriteUnitsFile("units.unt");
  TheModel().Flags.NewGroup = false;
  frmImportUnits dialog(services, TheModel(), settings, selection);
  dialog.FormLoad();
  Choose(dialog, "units.unt");
  prompt.Press(ui::Answer::OK);
  dialog.cmdOK_Click();
  EXPECT_EQ(AnnualDefault(), (Rows{{"GJ"}}));
}

TEST_F(UnitsSettingsDialogs, SeveralMoneyUnitsAskWhetherToAbort) {
  WriteUnitsFile("units.unt");
  TheModel().Flags.NewGroup = false;
  Db().Execute("INSERT INTO tblUNITGROUPS (UnitComponent, UnitID) VALUES ('MONY', 'BEUR')");
  // A unit in no group: FormLoad removes it, as the query after it shows.
  Db().Execute("INSERT INTO tblUNITS (UnitID) VALUES ('orphan')");
  frmImportUnits dialog(services, TheModel(), settings, selection);
  dialog.FormLoad();
  EXPECT_TRUE(Query("SELECT * FROM tblUNITS WHERE UnitID = 'orphan'").empty());
  EXPECT_EQ(dialog.Controls().lblMoneyUnitsStatus->text(), QString::fromUtf8("\u2718"));
  Choose(dialog, "units.unt");
  // Yes aborts before the file's units are written, so GJ stays missing.
  prompt.Press(ui::Answer::Yes);
  dialog.cmdOK_Click();
  EXPECT_TRUE(Query("SELECT * FROM tblUNITS WHERE UnitID = 'GJ'").empty());
  EXPECT_EQ(prompt.Messages().back().title, "Not single Money unit/single Macro Money unit");

  frmImportUnits again(services, TheModel(), settings, selection);
  again.FormLoad();
  Choose(again, "units.unt");
  // No carries on despite the two Money units, and OK closes the report with its count and note.
  prompt.Press(ui::Answer::No).Press(ui::Answer::OK);
  again.cmdOK_Click();
  EXPECT_EQ(prompt.Texts().back(), std::string("3 units settings records were successfully imported.\r\n\r\n") + items::kImportMoneyNote);
}

TEST_F(UnitsSettingsDialogs, ExportProposesTheDatabasesNameAndWritesTheLowerCaseFileName) {
  frmExportUnits dialog(prompt, TheModel(), settings);
  dialog.FormLoad();
  Ui::frmExportUnits& controls = dialog.Controls();
  EXPECT_EQ(controls.txtUnitsFile->text(), "Utopia");
  EXPECT_EQ(controls.lblUnitsFile->text().toStdString(), "Export as " + (Work() / "utopia.unt").string() + ":");
  controls.txtUnitsFile->setText("units.old");
  prompt.Press(ui::Answer::OK);
  dialog.cmdOK_Click();
  EXPECT_TRUE(std::filesystem::exists(Work() / "units.unt"));

  // Two Money units: the export goes on with the note; an existing file is overwritten only when agreed.
  Db().Execute("INSERT INTO tblUNITGROUPS (UnitComponent, UnitID) VALUES ('MONY', 'BEUR')");
  frmExportUnits again(prompt, TheModel(), settings);
  again.FormLoad();
  again.Controls().txtUnitsFile->setText("units");
  // Texts pile up across both dialogs: index 0 is the first export's report, 1 the Money question
  // answered No, 2 the overwrite question answered Yes.
  prompt.Press(ui::Answer::No).Press(ui::Answer::Yes).Press(ui::Answer::OK);
  again.cmdOK_Click();
  EXPECT_EQ(prompt.Texts()[2], "The file '" + (Work() / "units.unt").string() + "' already exists. Do you wish to overwrite it?");
  EXPECT_EQ(prompt.Texts().back(), "Units Settings information exported to disk as text file " +
                                        (Work() / "units.unt").string() + ".\r\n\r\n" + items::kExportMoneyNote);
}

}  // namespace
