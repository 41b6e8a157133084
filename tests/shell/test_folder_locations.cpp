/*
 * Follows a chosen folder from the dialogs to the places that keep it. ApplyFolderChoice is first
 * called directly: a default goes to the user's settings store by its folder name, while a folder
 * of the open database changes the program settings and is written as a full path to the model's
 * universal table. The folder selection form and the locations dialog are then driven through
 * their controls and handlers, and the last test joins the two. Prompt answers and handlers of
 * modal dialogs have to be set before the call that needs them.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <fstream>
#include <optional>

#include "database/universal_settings.h"
#include "platform/dao/database.h"
#include "platform/settings/user_settings.h"
#include "shell/folder_locations.h"
#include "shell/frm_folder_locations.h"
#include "shell/frm_folder_select.h"
#include "shell_testing.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/scoped_environment.h"

namespace {

namespace fs = std::filesystem;

class FolderLocations : public shelltest::ShellTest {
 protected:
  // Opens the fixture as the dialog's open model database, with the folders it was opened with.
  void OpenModel() {
    // The pointer leads into the optional handed_, so it holds as long as that keeps its value,
    // and a second call would replace the model it points to.
    opened = &handed_.emplace(model_).Model();
    opened->Recordsets.Universal = opened->ModelDatabase->OpenTable("tblUniversal");
    settings.GamsSourceFolder = "Gams_SrcTI";
    settings.GamsWorkFolder = "Gams_WrkTI";
    settings.GamsSaveFolder = "Gams_WrkTI/gamssave";
    settings.WorkFolder = "Zor_WrkTI";
    settings.DatabasesFolder = "Zorvel_Databases";
  }
  // Gives "(absent)" where the table has no value for the key, so a test can show that nothing was
  // written.
  std::string Universal(const char* key) { return basGlob::GetTblUniversalValue(*opened, key).TextOr("(absent)"); }
  void MakeFolder(const std::string& name) { fs::create_directories(Root() / name); }

  testsupport::ModelFixture model_;
  std::optional<testsupport::HandedModel> handed_;
  // Null until OpenModel has run. The tests that need no database hand it to the dialog as it is,
  // null.
  database::OpenModel* opened = nullptr;  // by OpenModel()
};

TEST_F(FolderLocations, ADefaultFolderIsStoredByItsNameAndLeavesTheDatabaseAlone) {
  OpenModel();
  MakeFolder("MyWork");
  // The last argument, true, chooses the defaults: the store and the family's default change,
  // while the work folder of the current settings stays Zor_WrkTI.
  shell::ApplyFolderChoice(prompt, settings, opened, "Zorvel Work", InRoot("MyWork"), true);
  // No folder of this name was made, and the choice is stored all the same.
  shell::ApplyFolderChoice(prompt, settings, opened, "GAMS Source", InRoot("MySource"), true);
  EXPECT_EQ(settings::GetSetting("File Locations", "Zorvel Work"), "MyWork");
  EXPECT_EQ(settings::GetSetting("File Locations", "GAMS Source"), "MySource");
  EXPECT_EQ(settings.Family.DefaultWorkFolder, "MyWork");
  EXPECT_EQ(settings.WorkFolder, "Zor_WrkTI");
  EXPECT_EQ(Universal("ZorvelWorkPath"), "(absent)");
  // The store holds just the name MyWork, and the row puts the program folder in front of it
  // again.
  EXPECT_EQ(shell::LocationOfRow(settings, "Zorvel Work", true), InRoot("MyWork"));
}

TEST_F(FolderLocations, AFolderOfTheOpenDatabaseIsWrittenAsAFullPath) {
  OpenModel();
  MakeFolder("Work2");
  MakeFolder("Models");
  MakeFolder("Src2");
  // The presence of this file is what makes SageModelAvailable true below; its content is a single
  // letter and plays no part.
  std::ofstream(Root() / "Src2" / "sage.mts") << "x";
  shell::ApplyFolderChoice(prompt, settings, opened, "Zorvel Work", InRoot("Work2"), false);
  shell::ApplyFolderChoice(prompt, settings, opened, "Zorvel Databases", InRoot("Models"), false);
  shell::ApplyFolderChoice(prompt, settings, opened, "GAMS Source", InRoot("Src2"), false);
  const database::OpenModel& openModel = *opened;
  EXPECT_EQ(settings.WorkFolder, "Work2");
  EXPECT_EQ(settings.DatabasesFolder, "Models");
  EXPECT_EQ(settings.GamsSourceFolder, "Src2");
  EXPECT_TRUE(settings.SageModelAvailable);
  EXPECT_TRUE(fs::exists(Root() / "Src2" / "IMPGAMSDD1.CMD"));  // the import scripts it lacked
  EXPECT_EQ(Universal("ZorvelWorkPath"), InRoot("Work2"));
  EXPECT_EQ(Universal("ZorvelMDBPath"), InRoot("Models"));
  EXPECT_EQ(Universal("GamsSourcePath"), InRoot("Src2"));
  // The choice for one database must not become the default for new ones, so the user's store
  // still lacks the key.
  EXPECT_EQ(settings::GetSetting("File Locations", "Zorvel Work", "(absent)"), "(absent)");
  EXPECT_EQ(shell::LocationOfRow(settings, "Zorvel Work", false), InRoot("Work2"));
  // Written to the file, not only to the cache.
  EXPECT_EQ(openModel.ModelDatabase->Scalar("SELECT [Value] FROM tblUniversal WHERE [Key] = 'ZorvelWorkPath'").TextOr(),
            InRoot("Work2"));
}

TEST_F(FolderLocations, ANewGamsWorkFolderGetsItsMissingSaveFolderAndTellsSo) {
  OpenModel();
  MakeFolder("Wrk2");
  prompt.Press(ui::Answer::OK);
  shell::ApplyFolderChoice(prompt, settings, opened, "GAMS Work", InRoot("Wrk2"), false);
  EXPECT_TRUE(fs::is_directory(Root() / "Wrk2" / "gamssave"));
  // The settings keep the path relative to the program folder, while the database gets the full
  // path, as the last check shows for the work folder.
  EXPECT_EQ(settings.GamsSaveFolder, "Wrk2/gamssave");
  EXPECT_EQ(prompt.Texts(),
            std::vector<std::string>{"Folder " + InRoot("Wrk2/gamssave") + " created for GAMS save files."});
  EXPECT_EQ(Universal("GamsWorkPath"), InRoot("Wrk2"));
}

TEST_F(FolderLocations, ASourceFolderWithoutSageModelsDropsSageFromTheDefaultModel) {
  OpenModel();
  MakeFolder("Plain");
  struct Case {
    const char* defaultModel;
    const char* after;
  };
  // The first name loses its middle part and becomes TIMES-MACRO. The second keeps its lower-case
  // ending, which shows that letter case counts in the search, and the third has nothing to lose.
  const Case cases[] = {{"TIMES-SAGE-MACRO", "TIMES-MACRO"}, {"TIMES-sage", "TIMES-sage"}, {"TIMES", "TIMES"}};
  for (const Case& c : cases) {
    basGlob::SetTblUniversalValue(prompt, *opened, "DefaultModel", dao::Value(c.defaultModel));
    // Drops what earlier steps left at the prompt, so the count of one message below is that of
    // the folder choice alone.
    prompt.Clear();
    const bool changes = std::string(c.defaultModel) != c.after;
    // An answer is queued only for the name that changes, because the other two must bring up no
    // message at all.
    if (changes) prompt.Press(ui::Answer::OK);
    shell::ApplyFolderChoice(prompt, settings, opened, "GAMS Source", InRoot("Plain"), false);
    EXPECT_FALSE(settings.SageModelAvailable);
    EXPECT_EQ(Universal("DefaultModel"), c.after);
    if (changes) {
      ASSERT_EQ(prompt.Messages().size(), 1u);
      EXPECT_EQ(prompt.Messages()[0].text,
                "This GAMS Source Folder does not support working with the SAGE model variant.\n"
                "The default Model Variant associated with this database has been changed from TIMES-SAGE-MACRO "
                "to TIMES-MACRO.");
      EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Information);
    } else {
      EXPECT_TRUE(prompt.Messages().empty()) << c.defaultModel;
    }
  }
}

TEST_F(FolderLocations, SelectFolderTakesAnExistingFolderAtOnce) {
  MakeFolder("Existing");
  frmFolderSelect select(prompt);
  // The slash at the end must not yield an empty folder name: the last part, Gams_WrkTI, goes to
  // the box and the rest stays as the parent folder.
  select.BeforeShow(InRoot("Gams_WrkTI") + "/");
  EXPECT_EQ(select.findChild<QLineEdit*>("txtFolderName")->text(), "Gams_WrkTI");
  select.findChild<QLineEdit*>("txtFolderName")->setText("Existing");
  EXPECT_EQ(select.findChild<QLabel*>("lblPath")->text().toStdString(), InRoot("Existing"));
  select.cmdOK_Click();
  EXPECT_FALSE(select.Cancel());
  EXPECT_EQ(select.Path(), InRoot("Existing"));
}

TEST_F(FolderLocations, SelectFolderCreatesAMissingFolderOnlyWhenTheUserAgrees) {
  frmFolderSelect select(prompt);
  select.BeforeShow(InRoot("Gams_SrcTI"));
  QLineEdit* name = select.findChild<QLineEdit*>("txtFolderName");
  name->clear();
  // Keys are sent one at a time so that the form can refuse them singly. Of the nine characters
  // the blank and the point are dropped with a beep each, which leaves the seven of NewSrc1.
  QTest::keyClicks(name, "New Src.1");  // blank and "." are no part of a folder name
  EXPECT_EQ(name->text(), "NewSrc1");
  EXPECT_EQ(prompt.BeepCount(), 2);

  prompt.Press(ui::Answer::No);
  select.cmdOK_Click();
  // A refused creation reads as cancelled to the caller, and the typed name stays in the box for
  // the second try below.
  EXPECT_TRUE(select.Cancel());
  EXPECT_EQ(name->text(), "NewSrc1");
  EXPECT_FALSE(fs::exists(Root() / "NewSrc1"));
  EXPECT_EQ(prompt.Messages().at(0).text, "The folder you entered does not exist. Would you like to create it?");
  EXPECT_EQ(prompt.Messages().at(0).defaultButton, 2);

  // Yes agrees to the creation, and OK closes the note that the new folder is still empty.
  prompt.Press(ui::Answer::Yes).Press(ui::Answer::OK);
  select.cmdOK_Click();
  EXPECT_TRUE(fs::is_directory(Root() / "NewSrc1"));
  EXPECT_FALSE(select.Cancel());
  EXPECT_EQ(select.Path(), InRoot("NewSrc1"));
  EXPECT_EQ(prompt.Messages().back().text,
            "Note that this folder currently contains no files. You may need to put appropriate files in this folder "
            "for ZORVEL to function properly!");
}

TEST_F(FolderLocations, SelectFolderRefusesAnEmptyNameAndCancelKeepsThePath) {
  frmFolderSelect select(prompt);
  select.BeforeShow(InRoot("Gams_SrcTI"));
  select.findChild<QLineEdit*>("txtFolderName")->clear();
  prompt.Press(ui::Answer::OK);
  select.cmdOK_Click();
  EXPECT_TRUE(select.Cancel());
  EXPECT_EQ(prompt.Texts().at(0), "Please enter a folder name!");
  select.findChild<QLineEdit*>("txtFolderName")->setText("Other");
  // The name typed after the refusal is dropped: Path still gives the folder handed to BeforeShow.
  select.cmdCancel_Click();
  EXPECT_TRUE(select.Cancel());
  EXPECT_EQ(select.Path(), InRoot("Gams_SrcTI"));
}

TEST_F(FolderLocations, TheDialogListsTheSixLocationsOfItsMode) {
  OpenModel();
  settings.TextEditorPath = "/usr/bin/gedit";
  frmFolderLocations dialog(prompt, settings);
  dialog.BeforeShow(false, opened);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "File Locations - for current database Model.mdb");
  auto* list = dialog.findChild<QTreeWidget*>("lvList");
  ASSERT_EQ(list->topLevelItemCount(), 6);
  EXPECT_EQ(list->topLevelItem(1)->text(0), "GAMS Work");
  EXPECT_EQ(list->topLevelItem(1)->text(1).toStdString(), InRoot("Gams_WrkTI"));
  EXPECT_EQ(list->topLevelItem(4)->text(1), "/usr/bin/gedit");
  EXPECT_EQ(list->topLevelItem(5)->text(0), "Terminal");
  EXPECT_TRUE(list->topLevelItem(0)->isSelected());

  dialog.BeforeShow(true, opened);
  EXPECT_EQ(dialog.windowTitle(), "Default File Locations - apply at New Database creation");
  // BeforeShow leaves the first row selected, so the selection has to be cleared to reach the
  // message about a missing choice.
  list->clearSelection();
  prompt.Press(ui::Answer::OK);
  dialog.cmdModify_Click();
  EXPECT_EQ(prompt.Texts().at(0), "Please select an Item to modify!");
}

TEST_F(FolderLocations, TheTextEditorIsChosenAsAFile) {
  settings.TextEditorPath = "/usr/bin/vi";
  frmFolderLocations dialog(prompt, settings);
  dialog.BeforeShow(true, opened);
  auto* list = dialog.findChild<QTreeWidget*>("lvList");
  list->setCurrentItem(list->topLevelItem(4));
  // No value stands for a file dialog that the user cancelled, so the editor must stay as it was.
  prompt.Text(std::nullopt);
  dialog.cmdModify_Click();
  EXPECT_EQ(settings.TextEditorPath, "/usr/bin/vi");
  prompt.Text("/usr/bin/gedit");
  dialog.cmdModify_Click();
  EXPECT_EQ(settings.TextEditorPath, "/usr/bin/gedit");
  EXPECT_EQ(list->topLevelItem(4)->text(1), "/usr/bin/gedit");
  EXPECT_EQ(prompt.FileDialogs().at(0).title, "Select Text Editor");
  // The first dialog opened in the folder of the editor set at that time: /usr/bin/vi gives
  // /usr/bin/.
  EXPECT_EQ(prompt.FileDialogs().at(0).folder, "/usr/bin/");
}

// The terminal row shows the terminal that runs are shown in and takes the user's command; an empty
// one leaves the choice to the desktop, which the test has not.
TEST_F(FolderLocations, TheTerminalOfModelRunsIsShownAndSet) {
  const testsupport::ScopedEnvironment noDesktop("QT_QPA_PLATFORM", "offscreen");
  settings::SaveSetting("File Locations", "TerminalCommand", "xterm -hold -e");
  frmFolderLocations dialog(prompt, settings);
  dialog.BeforeShow(true, opened);
  auto* list = dialog.findChild<QTreeWidget*>("lvList");
  QTreeWidgetItem* terminal = list->topLevelItem(5);
  EXPECT_EQ(terminal->text(1), "xterm -hold -e");
  list->setCurrentItem(terminal);
  // The rows build on each other, so their order matters. A cancelled input keeps the command, a
  // typed one replaces it, and an empty one is stored as empty and shown as no terminal; no value
  // and an empty text are thus different answers.
  const struct {
    std::optional<std::string> typed;
    std::string setting;
    std::string shown;
  } cases[] = {
      {std::nullopt, "xterm -hold -e", "xterm -hold -e"},
      {"konsole --hold -e", "konsole --hold -e", "konsole --hold -e"},
      {"", "", "(none: runs go in the background)"},
  };
  for (const auto& c : cases) {
    prompt.Clear();
    prompt.Text(c.typed);
    dialog.cmdModify_Click();
    ASSERT_EQ(prompt.Inputs().size(), 1u);
    EXPECT_EQ(prompt.Inputs()[0].title, "Terminal for Model Runs");
    EXPECT_EQ(settings::GetSetting("File Locations", "TerminalCommand"), c.setting);
    EXPECT_EQ(terminal->text(1).toStdString(), c.shown);
  }
}

TEST_F(FolderLocations, ModifyingAFolderRowGoesThroughSelectFolder) {
  OpenModel();
  MakeFolder("Work3");
  frmFolderLocations dialog(prompt, settings);
  dialog.BeforeShow(false, opened);
  auto* list = dialog.findChild<QTreeWidget*>("lvList");
  // Row 2 is the Zorvel Work location, as the checks of the setting and of the table below show.
  list->setCurrentItem(list->topLevelItem(2));
  // The handler must be in place before cmdModify_Click, which does not return until the selection
  // form has closed.
  shelltest::WhenModalShows<frmFolderSelect>([](frmFolderSelect& select) {
    select.findChild<QLineEdit*>("txtFolderName")->setText("Work3");
    select.cmdOK_Click();
  });
  dialog.cmdModify_Click();
  EXPECT_EQ(settings.WorkFolder, "Work3");
  EXPECT_EQ(Universal("ZorvelWorkPath"), InRoot("Work3"));
  // The open dialog's row has to show the new folder at once, without another BeforeShow.
  EXPECT_EQ(list->topLevelItem(2)->text(1).toStdString(), InRoot("Work3"));
}

}  // namespace
