#pragma once
// A model database from the template, open as the program's model database in the TIMES family,
// with the settings store and the program folder in temporary folders and the program's settings
// (`settings`) of the family. Load() runs what the open runs before the globals are set: the
// long-lived recordsets and the lookups.

#include <filesystem>

#include "core/open_model.h"
#include "core/settings.h"
#include "database/current_model.h"
#include "database/model_family.h"
#include "database/open_recordsets.h"
#include "platform/folders/program_folders.h"
#include "session/database_lookups.h"
#include "support/opened_model.h"
#include "support/temp_dir.h"
#include "support/temp_settings.h"

namespace coretest {

// The template's model made the program's open model, for the open's steps that read that.
class OpenModelTest : public ModelTest {
 protected:
  void TearDown() override { database::SetCurrentModel(nullptr); }

  void OpenModel() {
    model.Close();
    opened_ = &testsupport::OpenModelFile(model.Path());
  }
  // The model OpenModel() opened.
  database::OpenModel& TheModel() const { return *opened_; }
  dao::Database& Db() override { return database::ModelDatabase(); }

 private:
  database::OpenModel* opened_ = nullptr;
};

class OpenGlobalsTest : public OpenModelTest {
 protected:
  void SetUp() override {
    OpenModelTest::SetUp();
    modMARKAL_TIMES::SetModelFamily(settings.Family, false);
    folders::SetProgramRoot(programFolder.Path().string());
  }
  void TearDown() override {
    testsupport::CloseOpenModelRecordsets();
    folders::SetProgramRoot({});
    OpenModelTest::TearDown();
  }

  // Opens the model when it is not open yet.
  void Load() {
    if (!database::ModelDatabaseIsOpen()) OpenModel();
    database::Model().ItemNameWidth = 16;
    database::Model().ScenarioNameWidth = 12;
    basGlob::OpenRecordsets(database::Model(), core::IsTimesFamily(settings.Family));
    basGlob::LoadDatabaseLookups(database::Model(), core::IsTimesFamily(settings.Family));
  }
  std::filesystem::path ProgramPath(const std::string& name) const { return programFolder.Path() / name; }

  testsupport::TempSettings settingsStore;
  testsupport::TempDir programFolder;
  core::Settings settings;
};

}  // namespace coretest
