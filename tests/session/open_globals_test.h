#pragma once
// A model database from the template, opened as the open opens it in the TIMES family, a model of
// the test's own, with the settings store and the program folder in temporary folders and the
// program's settings (`settings`) of the family. Load() runs what the open runs before the globals
// are set: the long-lived recordsets and the lookups.

#include <filesystem>
#include <optional>

#include "core/open_model.h"
#include "core/settings.h"
#include "database/model_family.h"
#include "database/open_recordsets.h"
#include "platform/folders/program_folders.h"
#include "session/database_lookups.h"
#include "support/handed_model.h"
#include "support/temp_dir.h"
#include "support/temp_settings.h"

namespace coretest {

// The template's model opened for the open's steps, which are handed it.
class OpenedTemplateTest : public ModelTest {
 protected:
  void TearDown() override { opened_.reset(); }

  void OpenModel() { opened_.emplace(model); }
  bool ModelIsOpen() const { return opened_.has_value(); }
  // The model OpenModel() opened.
  database::OpenModel& TheModel() const { return opened_->Model(); }
  dao::Database& Db() override { return opened_->Db(); }

 private:
  std::optional<testsupport::HandedModel> opened_;
};

class OpenGlobalsTest : public OpenedTemplateTest {
 protected:
  void SetUp() override {
    OpenedTemplateTest::SetUp();
    modMARKAL_TIMES::SetModelFamily(settings.Family, false);
    folders::SetProgramRoot(programFolder.Path().string());
  }
  void TearDown() override {
    folders::SetProgramRoot({});
    OpenedTemplateTest::TearDown();
  }

  // Opens the model when it is not open yet.
  void Load() {
    if (!ModelIsOpen()) OpenModel();
    TheModel().ItemNameWidth = 16;
    TheModel().ScenarioNameWidth = 12;
    basGlob::OpenRecordsets(prompt, TheModel(), core::IsTimesFamily(settings.Family));
    basGlob::LoadDatabaseLookups(prompt, TheModel(), core::IsTimesFamily(settings.Family));
  }
  std::filesystem::path ProgramPath(const std::string& name) const { return programFolder.Path() / name; }

  testsupport::TempSettings settingsStore;
  testsupport::TempDir programFolder;
  core::Settings settings;
};

}  // namespace coretest
