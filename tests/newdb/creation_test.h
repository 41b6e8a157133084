#pragma once
// Tests of the creation of a new database: a TIMES program whose settings store and program folder
// are temporary folders, a strict prompt, and new databases made from the built templates.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/settings.h"
#include "database/model_family.h"
#include "newdb/new_database.h"
#include "platform/dao/database.h"
#include "platform/folders/program_folders.h"
#include "support/model_fixture.h"
#include "support/strict_prompt.h"
#include "support/temp_dir.h"
#include "support/temp_settings.h"

namespace newdbtest {

inline const std::vector<std::string> kTemplates = {"TemplateTIMESMultiV6.mdb", "TemplateTIMESMultiV6-24.mdb",
                                                    "TemplateTIMESMultiV6-Library.mdb",
                                                    "TemplateTIMESMultiV6-Library-24.mdb"};

class CreationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    modMARKAL_TIMES::SetModelFamily(settings.Family, false);
    folders::SetProgramRoot(root.Path().string());
  }
  void TearDown() override { folders::SetProgramRoot({}); }

  // A creation from a built template into <root>/New.mdb, with data years 2005, 2010, 2020 and
  // results years 2005, 2050.
  std::unique_ptr<newdb::NewDatabase> Creation(const std::string& templateFile = kTemplates[0]) {
    auto creation = std::make_unique<newdb::NewDatabase>(settings.Family);
    creation->SetTemplateFilename(testsupport::BuiltDatabaseFile(templateFile));
    creation->SetFilename(Target());
    creation->SetDescription("My model");
    creation->SetMilestoneYears({"2005", "2010", "2020"});
    creation->SetMilestoneYearsResults({"2005", "2050"});
    return creation;
  }
  std::string Target() const { return root.File("New.mdb"); }
  std::unique_ptr<dao::Database> OpenTarget() const { return dao::Database::Open(Target()); }

  core::Settings settings;  // TIMES unless a test switches the family
  testsupport::TempSettings settingsStore;
  testsupport::TempDir root;
  testsupport::StrictPrompt prompt;
};

}  // namespace newdbtest
