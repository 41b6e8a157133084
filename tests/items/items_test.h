#pragma once
// A model database open as the program's database for the item tests, and helpers to act on a
// modal picker once its window is up.

#include <gtest/gtest.h>

#include <QDialog>

#include <string>
#include <vector>

#include "core/settings.h"
#include "database/current_model.h"
#include "database/model_family.h"
#include "regions/region_collections.h"
#include "support/modal_dialog.h"
#include "support/model_fixture.h"
#include "support/opened_model.h"
#include "support/program_records.h"
#include "support/strict_prompt.h"
#include "support/temp_settings.h"

namespace itemstest {

using Names = std::vector<std::string>;

class ItemsTest : public ::testing::Test {
 protected:
  void SetUp() override { modMARKAL_TIMES::SetModelFamily(settings.Family, false); }
  void TearDown() override { testsupport::ResetProgramRecords(); }

  // Hands the file to the program as its open database.
  void Open(const std::string& path) {
    testsupport::OpenModelFile(path);
    modMultiRegion::LoadRegionCollections(database::Model(), core::IsTimesFamily(settings.Family));
  }
  void OpenFixture() {
    model.Close();
    Open(model.Path());
  }
  dao::Database& Db() { return database::ModelDatabase(); }

  testsupport::TempSettings settingsStore;
  core::Settings settings;  // of the TIMES family
  testsupport::StrictPrompt prompt;
  testsupport::ModelFixture model;
};

using testsupport::ShowAndThen;

template <class T>
T* Control(QDialog* window, const char* name) {
  T* control = window ? window->findChild<T*>(name) : nullptr;
  EXPECT_NE(control, nullptr) << name;
  return control;
}

}  // namespace itemstest
