#pragma once
// Tests of the road of a model database: a TIMES program with its settings store and program
// folder in temporary folders, a model database from the template, a strict prompt and a
// recording main window that holds the program's settings (home.settings). The program-wide
// records are cleared before and after each test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "database/current_model.h"
#include "database/model_family.h"
#include "database/open_recordsets.h"
#include "platform/folders/program_folders.h"
#include "recording_port.h"
#include "session/close_database.h"
#include "session/open_database.h"
#include "support/model_fixture.h"
#include "support/opened_model.h"
#include "support/program_records.h"
#include "support/strict_prompt.h"
#include "support/temp_dir.h"
#include "support/temp_settings.h"

namespace sessiontest {

class OpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearState();
    modMARKAL_TIMES::SetModelFamily(home.settings.Family, false);
    home.settings.MinDatabaseVersion = "6.3";
    folders::SetProgramRoot(programFolder.Path().string());
  }
  void TearDown() override {
    ClearState();
    folders::SetProgramRoot({});
  }

  // Opens the fixture's database as the File menu does.
  void Open(const std::string& path) {
    model.Close();
    session::OpenDatabase(home, path);
  }
  void Open() { Open(model.Path()); }
  // The first open of a database shows its status message once.
  void OpenFirstTime() {
    prompt.Press(ui::Answer::OK);
    Open();
  }

  dao::Database& Db() { return database::ModelDatabase(); }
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
  // No database open, nothing of it held, and the window emptied.
  void ExpectNoDatabase() {
    EXPECT_EQ(database::CurrentModel(), nullptr);  // and with it every handle of the model
    EXPECT_TRUE(home.Called("ClearDatabaseLists"));
    EXPECT_EQ(home.calls.back(), "UpdateMenus");
    EXPECT_NO_THROW(dao::Database::Open(model.Path()));  // the file is not held
  }

  testsupport::TempSettings settingsStore;
  testsupport::TempDir programFolder;
  testsupport::ModelFixture model;
  testsupport::StrictPrompt prompt;
  RecordingPort home;

 private:
  static void ClearState() {
    testsupport::CloseOpenModelRecordsets();
    testsupport::ResetProgramRecords();
  }
};

}  // namespace sessiontest
