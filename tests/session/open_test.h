#pragma once
// Tests of the road of a model database: a TIMES program with its settings store and program
// folder in temporary folders, a model database from the template, a strict prompt and a
// recording main window that holds the program's settings (home.settings). OpenTest opens through
// the program's own open, which makes the model its session's open model (`session`, on the
// recording window). HandedOpenTest runs the open's steps on a model of the test's own, for code
// that is handed the model.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "database/model_family.h"
#include "database/open_recordsets.h"
#include "platform/folders/program_folders.h"
#include "recording_port.h"
#include "session/close_database.h"
#include "session/main_window_session.h"
#include "session/open_database.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/opened_model.h"
#include "support/strict_prompt.h"
#include "support/temp_dir.h"
#include "support/temp_settings.h"

namespace sessiontest {

// The program around the database: its folders, its window and its family.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    modMARKAL_TIMES::SetModelFamily(home.settings.Family, false);
    home.settings.MinDatabaseVersion = "6.3";
    folders::SetProgramRoot(programFolder.Path().string());
  }
  void TearDown() override { folders::SetProgramRoot({}); }

  // The database of the opened model.
  virtual dao::Database& Db() = 0;
  dao::Value Setting(const std::string& key) {
    return Db().Scalar("SELECT [Value] FROM tblUniversal WHERE [Key] = ?", {dao::Value(key)});
  }
  // A setting read from the closed file.
  dao::Value StoredSetting(const std::string& key) {
    return dao::Database::Open(model.Path(), dao::OpenMode::ReadOnly)
        ->Scalar("SELECT [Value] FROM tblUniversal WHERE [Key] = ?", {dao::Value(key)});
  }
  static std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  testsupport::TempSettings settingsStore;
  testsupport::TempDir programFolder;
  testsupport::ModelFixture model;
  testsupport::StrictPrompt prompt;
  RecordingPort home;
};

class OpenTest : public ProgramTest {
 protected:
  OpenTest() {
    model.FollowModel([this] { return session.CurrentModel(); });
  }

  // Opens the fixture's database as the File menu does.
  void Open(const std::string& path) {
    model.Close();
    session::OpenDatabase(session, path);
  }
  void Open() { Open(model.Path()); }
  // Closes the fixture's database and opens it again in `other`, the session of a window of the
  // test's own.
  void ReopenIn(session::MainWindowSession& other) {
    session::CloseDatabase(session);
    session::OpenDatabase(other, model.Path());
  }
  // The first open of a database shows its status message once.
  void OpenFirstTime() {
    prompt.Press(ui::Answer::OK);
    Open();
  }

  dao::Database& Db() override { return database::DatabaseOf(TheModel()); }
  database::OpenModel& TheModel() const { return session.Model(); }
  bool ModelIsOpen() const { return session.IsOpen(); }
  // No database open, nothing of it held, and the window emptied.
  void ExpectNoDatabase() {
    EXPECT_EQ(session.CurrentModel(), nullptr);  // and with it every handle of the model
    EXPECT_TRUE(home.Called("ClearDatabaseLists"));
    EXPECT_EQ(home.calls.back(), "UpdateMenus");
    EXPECT_NO_THROW(dao::Database::Open(model.Path()));  // the file is not held
  }

  // Owns the model the open makes, and ends it with the test.
  session::MainWindowSession session{prompt, home};
};

// A model of the test's own (a HandedModel on a fixture's file) prepared by the open's steps, as
// the program's open prepares the model it opens, with the window's calls recorded. The program's
// open model stays as it was.
class HandedOpenTest : public ProgramTest {
 protected:
  void TearDown() override {
    CloseModel();
    ProgramTest::TearDown();
  }

  // Prepares the model of the fixture's database as the File menu's open does, ending the model
  // open before; model.Db() then works on the model's database. A database the open refuses is
  // closed again, and no model is open.
  void Open() {
    CloseModel();
    handed_.emplace(model);
    if (SetUpHandedModel(model.Path())) model.WorkOn(&Db());  // an upgrade opens the database anew
  }
  // The same on another file, which the test has closed.
  void Open(const std::string& path) {
    CloseModel();
    handed_.emplace(dao::Database::Open(path, dao::OpenMode::Exclusive));
    SetUpHandedModel(path);
  }
  // The first open of a database shows its status message once.
  void OpenFirstTime() {
    prompt.Press(ui::Answer::OK);
    Open();
  }
  // Ends the model with its recordsets; the file is closed.
  void CloseModel() {
    if (!handed_) return;
    basGlob::CloseRecordsets(TheModel());
    handed_.reset();
  }

  bool ModelIsOpen() const { return handed_.has_value(); }
  database::OpenModel& TheModel() const { return handed_->Model(); }
  dao::Database& Db() override { return handed_->Db(); }
  // What the open says goes to the fixture's strict prompt, or to the test's own user.
  virtual ui::Prompt& OpenPrompt() { return prompt; }

 private:
  bool SetUpHandedModel(const std::string& path) {
    const bool opened = session::SetUpOpenedDatabase(OpenPrompt(), home, TheModel(), path);
    if (!opened) CloseModel();
    return opened;
  }

  std::optional<testsupport::HandedModel> handed_;
};

}  // namespace sessiontest
