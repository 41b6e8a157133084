#pragma once
// A model database open as the program's database for the library tests, with what the open loads
// that the library reads (widths, period columns, region collections, component texts), and a
// program folder in a temporary folder holding the work folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/settings.h"
#include "database/current_model.h"
#include "database/model_family.h"
#include "database/open_recordsets.h"
#include "library/library_check.h"
#include "platform/folders/program_folders.h"
#include "program_database.h"
#include "support/model_fixture.h"
#include "support/opened_model.h"
#include "support/program_records.h"
#include "support/strict_prompt.h"
#include "support/table_digests.h"
#include "support/temp_dir.h"

namespace librarytest {

// What the library check dialog works on in these tests: the open model, and the work folder and
// text editor of the settings.
inline library::CheckSubject OpenModelCheck(const core::Settings& settings) {
  return {database::CurrentModel, settings.WorkFolder, settings.TextEditorPath};
}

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
    testsupport::ResetProgramRecords();
    modMARKAL_TIMES::SetModelFamily(settings.Family, false);
    folders::SetProgramRoot(programFolder.Path().string());
    settings.WorkFolder = "Zor_WrkTI";
    std::filesystem::create_directory(programFolder.Path() / "Zor_WrkTI");
  }
  void TearDown() override {
    testsupport::CloseOpenModelRecordsets();
    folders::SetProgramRoot("");
    testsupport::ResetProgramRecords();
  }

  // Makes the model from the options; build on it through model() before Open().
  testsupport::ModelFixture& Model(testsupport::FixtureOptions options = {}) {
    model_ = std::make_unique<testsupport::ModelFixture>(std::move(options));
    return *model_;
  }
  testsupport::ModelFixture& model() {
    if (!model_) Model();
    return *model_;
  }

  // Hands the model to the program as its open database.
  void Open() {
    model().Close();
    OpenAsProgramDatabase(model().Path(), core::IsTimesFamily(settings.Family));
  }
  dao::Database& Db() { return database::ModelDatabase(); }
  std::string WorkFile(const std::string& name) const { return (programFolder.Path() / "Zor_WrkTI" / name).string(); }

  core::Settings settings;  // of the TIMES family, the work folder Zor_WrkTI
  testsupport::TempDir programFolder;
  testsupport::StrictPrompt prompt;

 private:
  std::unique_ptr<testsupport::ModelFixture> model_;
};

}  // namespace librarytest
