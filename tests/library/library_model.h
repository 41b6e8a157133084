#pragma once
// A model database for the library tests, handed to the code under test with what the open loads
// that the library reads (widths, period columns, region collections, component texts), and a
// program folder in a temporary folder holding the work folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/settings.h"
#include "database/model_family.h"
#include "library/library_check.h"
#include "loaded_model.h"
#include "platform/folders/program_folders.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/strict_prompt.h"
#include "support/table_digests.h"
#include "support/temp_dir.h"

namespace librarytest {

// The digests without the work tables that the library check and refresh build anew each time.
inline testsupport::TableDigests WithoutWorkTables(testsupport::TableDigests digests) {
  for (const char* work : {"tblLibraryItemsTemp", "tblTIMESToOperatorParameterTDataTemp",
                           "tblTIMESToOperatorParameterTIDDataTemp", "tblRulesTemp", "tblInputCommoditiesTemp",
                           "tblOutputCommoditiesTemp"})
    digests.erase(work);
  return digests;
}

class LibraryModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    modMARKAL_TIMES::SetModelFamily(settings.Family, false);
    folders::SetProgramRoot(programFolder.Path().string());
    settings.WorkFolder = "Zor_WrkTI";
    std::filesystem::create_directory(programFolder.Path() / "Zor_WrkTI");
  }
  void TearDown() override {
    handed_.reset();  // before the library files of the tests' fixtures go
    folders::SetProgramRoot("");
  }

  // Makes the model from the options; build on it through model() before Open().
  testsupport::ModelFixture& Model(testsupport::FixtureOptions options = {}) {
    handed_.reset();  // a model opened on the one before ends with it
    model_ = std::make_unique<testsupport::ModelFixture>(std::move(options));
    return *model_;
  }
  testsupport::ModelFixture& model() {
    if (!model_) Model();
    return *model_;
  }

  // Opens the model to be handed to the code under test.
  void Open() {
    handed_.emplace(model());
    LoadWhatTheLibraryReads(prompt, handed_->Model(), core::IsTimesFamily(settings.Family));
  }
  // The model Open() opened, and its database.
  database::OpenModel& TheModel() const { return handed_.value().Model(); }
  dao::Database& Db() { return handed_.value().Db(); }
  // What the library check dialog works on in these tests: the model (null while none is open), the
  // work folder and text editor of the settings, the test's check window (a showing without one
  // raises) and the test's prompt.
  library::CheckSubject Subject(library::LibraryDialogs* window = nullptr) {
    return {.model = [this]() -> database::OpenModel* { return handed_ ? &handed_->Model() : nullptr; },
            .workFolder = settings.WorkFolder,
            .textEditor = settings.TextEditorPath,
            .dialogs = window,
            .prompt = &prompt};
  }
  std::string WorkFile(const std::string& name) const { return (programFolder.Path() / "Zor_WrkTI" / name).string(); }

  core::Settings settings;  // of the TIMES family, the work folder Zor_WrkTI
  testsupport::TempDir programFolder;
  testsupport::StrictPrompt prompt;

 private:
  std::unique_ptr<testsupport::ModelFixture> model_;
  std::optional<testsupport::HandedModel> handed_;  // works on model_'s file
};

}  // namespace librarytest
