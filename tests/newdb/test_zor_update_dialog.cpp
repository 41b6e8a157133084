// The system table update dialog: the target and its checks, the widening, the workbook, a whole run
// with its log and summary, and the open database closed around the run.

#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "core/settings.h"
#include "database/session_port.h"
#include "newdb/forms/frm_zor_update.h"
#include "platform/folders/program_folders.h"
#include "platform/launcher/scripted_launcher.h"
#include "support/environment.h"
#include "support/files.h"
#include "support/handed_model.h"
#include "support/qt_application.h"
#include "support/strict_prompt.h"
#include "support/temp_settings.h"
#include "ui_frmZorUpdate.h"
#include "zor_update_test.h"

namespace {

namespace fs = std::filesystem;
using testsupport::BookRow;

// The main window's side of a run on its open database: closes the model's database for the work and
// opens the same file again afterwards, whatever the work did.
class ClosingSession : public database::SessionPort {
 public:
  explicit ClosingSession(database::OpenModel& model) : model_(model) {}
  database::Compaction CompactAndReopen() override { return {true, &model_}; }
  database::OpenModel* ReopenDatabase() override { return &model_; }
  database::OpenModel* SwitchMainDatabase(const std::string&) override { return &model_; }
  database::OpenModel* RunWithModelDatabaseClosed(const std::function<void()>& work) override {
    ++runs;
    const std::string path = model_.ModelDatabase->Path();
    model_.ModelDatabase.reset();
    try {
      work();
    } catch (...) {
      Reopen(path);
      throw;
    }
    Reopen(path);
    return &model_;
  }
  int runs = 0;

 private:
  void Reopen(const std::string& path) { model_.ModelDatabase = dao::Database::Open(path, dao::OpenMode::Exclusive); }

  database::OpenModel& model_;
};

class ZorUpdateDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    settings.MinDatabaseVersion = "6.3";
    settings.WorkFolder = "Zorvel_Work";
    folders::SetProgramRoot(root.Path().string());
    fs::create_directories(root.Path() / "Zorvel_Work");
    newdbtest::AddKeysTable(model.Db());
    model.Close();
    dialog = std::make_unique<frmZorUpdate>(prompt, "", nullptr, &launch, settings);
  }
  void TearDown() override { folders::SetProgramRoot({}); }
  Ui::frmZorUpdate& Form() { return dialog->Controls(); }
  // The dialog of a main window that holds the model open, with the session that closes it around a
  // run.
  ClosingSession& OpenTheModel() {
    opened.emplace(dao::Database::Open(model.Path(), dao::OpenMode::Exclusive));
    closing.emplace(opened->Model());
    dialog = std::make_unique<frmZorUpdate>(prompt, model.Path(), &*closing, &launch, settings);
    return *closing;
  }
  std::string Workbook(const std::vector<BookRow>& rows) {
    const std::string path = root.File("Update.xlsx");
    testsupport::WorkbookBuilder().Sheet("Update", rows).Save(path);
    return path;
  }
  void Fill(const std::string& database, const std::string& workbook) {
    if (Form().txtMDBFilename->isEnabled()) Form().txtMDBFilename->setText(QString::fromStdString(database));
    Form().txtXLSFilename->setText(QString::fromStdString(workbook));
  }
  std::string LogPath() const { return (root.Path() / "Zorvel_Work" / "UpdateSystemTables.log").string(); }
  std::unique_ptr<dao::Database> Target() { return dao::Database::Open(model.Path()); }
  bool OpenedDatabaseIsOpen() const { return opened->Model().ModelDatabase && opened->Db().IsOpen(); }

  testsupport::TempSettings settingsStore;
  testsupport::TempDir root;
  testsupport::ModelFixture model;
  std::optional<testsupport::HandedModel> opened;  // the main window's model, once OpenTheModel() opened it
  std::optional<ClosingSession> closing;           // its session
  testsupport::StrictPrompt prompt;
  core::Settings settings;
  launcher::ScriptedLauncher launch;
  std::unique_ptr<frmZorUpdate> dialog;
};

TEST_F(ZorUpdateDialog, WithoutAnOpenDatabaseAnyFileCanBeChosenAndUpdateWaitsForBothBoxes) {
  dialog->show();
  EXPECT_EQ(dialog->windowTitle().toStdString(), "Update System Tables from Excel");
  EXPECT_EQ(Form().lblZorvelMDB1->text().toStdString(), "ZORVEL Database:");
  EXPECT_TRUE(Form().txtMDBFilename->isEnabled());
  EXPECT_FALSE(Form().cmdOK->isEnabled());
  prompt.Text(model.Path()).Text(std::nullopt);
  dialog->cmdBrowseMDBs_Click();
  dialog->cmdBrowseXLSs_Click();
  ASSERT_EQ(prompt.FileDialogs().size(), 2u);
  EXPECT_EQ(prompt.FileDialogs()[0].title, "Select ZORVEL Database");
  EXPECT_EQ(prompt.FileDialogs()[0].filters,
            (std::vector<std::string>{"ZORVEL Database (*.mdb)|*.mdb", "All Files (*.*)|*.*"}));
  EXPECT_EQ(prompt.FileDialogs()[1].title, "Select Excel Update File");
  EXPECT_EQ(prompt.FileDialogs()[1].folder, root.Path().string());
  EXPECT_EQ(Form().txtMDBFilename->text().toStdString(), model.Path());
  EXPECT_TRUE(Form().txtXLSFilename->text().isEmpty());  // the cancelled box keeps its text
  EXPECT_FALSE(Form().cmdOK->isEnabled());
  Form().txtXLSFilename->setText("x.xlsx");
  EXPECT_TRUE(Form().cmdOK->isEnabled());
  Form().txtMDBFilename->clear();
  EXPECT_FALSE(Form().cmdOK->isEnabled());
}

TEST_F(ZorUpdateDialog, EachRefusedCheckTellsWhyAndLeavesTheDialogOpen) {
  const std::string book = Workbook({{"AddNew", "tblKeys"}, {{}, {}, "delta", 4, true, "fourth"}});
  const std::string notADatabase = root.File("notes.mdb");
  testsupport::WriteFile(notADatabase, "not a database");
  struct Case {
    const char* what;
    std::string database, workbook, dbValue;
    std::string title, text;
    bool databaseFocus;
  } cases[] = {
      {"no database file", root.File("none.mdb"), book, "", "ZORVEL Database does not exist",
       "The specified ZORVEL Database does not exist. Please provide a valid ZORVEL Database filename.", true},
      {"no database", notADatabase, book, "", "Not Access Database",
       "Unable to open " + notADatabase + ". Perhaps it is not an Access database, or it is already in use?", true},
      {"no DbValue", model.Path(), book, "<none>", "Not Zorvel Database",
       "I can't recognise this as an ZORVEL database!", true},
      {"a DbValue that is no version", model.Path(), book, "six", "Not Zorvel Database",
       "I can't recognise this as an ZORVEL database!", true},
      {"below the floor", model.Path(), book, "6.2", "Incorrect Database Version",
       "This ZORVEL database is version 6.2. The database must be version 6.3 or greater.", true},
      {"6.10 is above 6.3; no workbook", model.Path(), root.File("none.xlsx"), "6.10",
       "Excel Update file does not exist",
       "The specified Excel Update File does not exist. Please provide a valid Excel Update filename.", false},
      {"no workbook", model.Path(), notADatabase, "", "Not Excel Workbook",
       "'" + notADatabase + "' does not appear to be a valid Excel Workbook.", false},
  };
  dialog->show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.dbValue.empty()) {
      auto db = Target();
      if (c.dbValue == "<none>")
        db->Execute("DELETE FROM tblUniversal WHERE [Key] = 'DbValue'");
      else
        db->Execute("UPDATE tblUniversal SET [Value] = ? WHERE [Key] = 'DbValue'", {c.dbValue});
    }
    prompt.Clear();
    prompt.Press(ui::Answer::OK);
    Fill(c.database, c.workbook);
    dialog->cmdOK_Click();
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0].title, c.title);
    EXPECT_EQ(prompt.Messages()[0].text, c.text);
    EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->focusWidget(), c.databaseFocus ? Form().txtMDBFilename : Form().txtXLSFilename);
    EXPECT_NO_THROW(Target());  // nothing holds the database
    if (c.dbValue == "<none>") Target()->Execute("INSERT INTO tblUniversal ([Key], [Value]) VALUES ('DbValue', '6.9.22')");
    else if (!c.dbValue.empty()) Target()->Execute("UPDATE tblUniversal SET [Value] = '6.9.22' WHERE [Key] = 'DbValue'");
  }
  EXPECT_FALSE(fs::exists(LogPath()));
}

TEST_F(ZorUpdateDialog, TheTwoColumnsAreWidenedOnlyWhenNarrowerAndBeforeTheWorkbookIsLookedAt) {
  {
    auto db = Target();
    const long longest = db->Scalar("SELECT max(length(Description)) FROM tblParamResults").ToLong();
    ASSERT_LT(longest, 100);
    db->ResizeTextField("tblParamResults", "Description", static_cast<int>(std::max(longest, 1L)));
    db->ResizeTextField("tblGAMSTOZORVEL", "GAMSParam", 30);
  }
  dialog->show();
  prompt.Press(ui::Answer::OK);
  Fill(model.Path(), root.File("none.xlsx"));
  dialog->cmdOK_Click();
  EXPECT_EQ(prompt.Messages().at(0).title, "Excel Update file does not exist");
  EXPECT_EQ(Target()->FieldSize("tblParamResults", "Description"), 100);
  EXPECT_EQ(Target()->FieldSize("tblGAMSTOZORVEL", "GAMSParam"), 30);

  Target()->DropTable("tblGAMSTOZORVEL");
  prompt.Clear();
  prompt.Press(ui::Answer::OK);
  dialog->cmdOK_Click();
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].title, "Unable to widen columns");
  EXPECT_EQ(prompt.Messages()[0].text,
            "Unable to widen tblGAMSTOZORVEL.GAMSParam of " + model.Path() + ": the table does not exist");
  EXPECT_EQ(dialog->focusWidget(), Form().txtMDBFilename);
}

TEST_F(ZorUpdateDialog, ACompletedRunEndsWithTheSummaryDoneAndTheDialogClosed) {
  testsupport::WriteFile(LogPath(), "an older log\n");
  dialog->show();
  Fill(model.Path(), Workbook({{}}));
  prompt.Press(ui::Answer::No).Press(ui::Answer::OK);
  dialog->cmdOK_Click();
  ASSERT_EQ(prompt.Messages().size(), 2u);
  EXPECT_EQ(prompt.Messages()[0].title, "Update Completed");
  EXPECT_EQ(prompt.Messages()[0].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(prompt.Messages()[0].defaultButton, 2);
  EXPECT_NE(prompt.Messages()[0].text.find("Last record found on row: 0"), std::string::npos);
  EXPECT_EQ(prompt.Messages()[1].text, "Done!");
  EXPECT_EQ(prompt.Messages()[1].title, "Done");
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(testsupport::ReadFile(LogPath()), "an older log\n");  // a run that logs nothing keeps it
}

TEST_F(ZorUpdateDialog, YesAfterARunThatLoggedNothingOpensNoMissingLog) {
  dialog->show();
  Fill(model.Path(), Workbook({{}}));
  prompt.Press(ui::Answer::Yes).Press(ui::Answer::OK);
  dialog->cmdOK_Click();
  EXPECT_EQ(prompt.Messages().at(1).text, "Done!");
  EXPECT_TRUE(launch.Requests().empty());
  EXPECT_FALSE(fs::exists(LogPath()));
}

TEST_F(ZorUpdateDialog, YesAtTheSummaryOpensThisRunsLogInTheEditor) {
  dialog->show();
  Fill(model.Path(), Workbook({{"Edit", "tblKeys", "Name", "nobody"}, {}}));
  prompt.Press(ui::Answer::Yes).Press(ui::Answer::OK);
  dialog->cmdOK_Click();
  EXPECT_EQ(prompt.Messages().at(0).title, "Update Completed");
  EXPECT_EQ(prompt.Messages().at(1).text, "Done!");
  EXPECT_EQ(launch.Requests(), (std::vector<launcher::ScriptedLauncher::Request>{
                                   {launcher::ScriptedLauncher::Kind::Document, LogPath()}}));
  EXPECT_NE(testsupport::ReadFile(LogPath()).find("Warning in row 1: There is no record"), std::string::npos);
}

TEST_F(ZorUpdateDialog, ALogThatCannotBeWrittenIsToldAfterTheSummaryAndNotOffered) {
  fs::create_directories(LogPath());  // a folder stands where the log would go
  dialog->show();
  Fill(model.Path(), Workbook({{"AddNew", "tblKeys"}, {{}, {}, "delta", 4, true, "fourth"}}));
  prompt.Press(ui::Answer::Yes).Press(ui::Answer::OK).Press(ui::Answer::OK);
  dialog->cmdOK_Click();
  ASSERT_EQ(prompt.Messages().size(), 3u);
  EXPECT_EQ(prompt.Messages()[0].title, "Update Completed");
  const std::string warning = "The log " + LogPath() + " could not be written: ";
  EXPECT_EQ(prompt.Messages()[1].text.substr(0, warning.size()), warning);
  EXPECT_GT(prompt.Messages()[1].text.size(), warning.size());  // with its reason
  EXPECT_EQ(prompt.Messages()[1].icon, ui::Icon::Exclamation);
  EXPECT_EQ(prompt.Messages()[2].text, "Done!");
  EXPECT_TRUE(launch.Requests().empty());
  EXPECT_TRUE(fs::is_directory(LogPath()));
  EXPECT_EQ(Target()->Scalar("SELECT Note FROM tblKeys WHERE Name = 'delta'").ToText(), "fourth");
}

TEST_F(ZorUpdateDialog, TheLogOfARunMixingEveryKindOfLine) {
  dialog->show();
  Fill(model.Path(), Workbook({{"AddNew", "tblKeys"},
                               {{}, {}, "delta", 4, true, "fourth"},
                               {"Edit", "tblKeys", "Name", "zeta"},
                               {},
                               {"Remove", "tblKeys"},
                               {},
                               {"Rename", "tblKeys", "Name", "beta"},
                               {{}, {}, "beta", 22, false, "renamed"}}));
  prompt.Press(ui::Answer::No).Press(ui::Answer::OK);
  dialog->cmdOK_Click();
  EXPECT_EQ(prompt.Messages().at(0).defaultButton, 1);
  EXPECT_EQ(testsupport::ReadFile(LogPath()),
            testsupport::ReadFile(fs::path(testsupport::SourceFolder()) / "tests/newdb/zor_update_golden/UpdateSystemTables.log"));
  EXPECT_EQ(Target()->Scalar("SELECT Code FROM tblKeys WHERE Name = 'beta'").ToLong(), 22);
}

TEST_F(ZorUpdateDialog, WithAnOpenDatabaseTheRunHappensWhileTheMainWindowHasItClosed) {
  ClosingSession& session = OpenTheModel();
  dialog->show();
  EXPECT_EQ(Form().lblZorvelMDB1->text().toStdString(), "Current Database:");
  EXPECT_EQ(Form().txtMDBFilename->text().toStdString(), model.Path());
  EXPECT_FALSE(Form().txtMDBFilename->isEnabled());
  EXPECT_FALSE(Form().cmdBrowseMDBs->isEnabled());

  prompt.Press(ui::Answer::OK);
  Fill(model.Path(), root.File("none.xlsx"));
  dialog->cmdOK_Click();
  EXPECT_EQ(session.runs, 1);
  ASSERT_TRUE(OpenedDatabaseIsOpen());

  Fill(model.Path(), Workbook({{"AddNew", "tblKeys"}, {{}, {}, "delta", 4, true, "fourth"}}));
  prompt.Press(ui::Answer::No).Press(ui::Answer::OK);
  dialog->cmdOK_Click();
  EXPECT_EQ(session.runs, 2);
  ASSERT_TRUE(OpenedDatabaseIsOpen());
  EXPECT_EQ(opened->Db().Scalar("SELECT Note FROM tblKeys WHERE Name = 'delta'").ToText(), "fourth");
  EXPECT_FALSE(dialog->isVisible());
}

}  // namespace
