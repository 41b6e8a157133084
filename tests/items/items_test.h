#pragma once
// A model database open for the item tests' code, and helpers to act on a modal picker once its
// window is up.

#include <gtest/gtest.h>

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "database/model_family.h"
#include "regions/region_collections.h"
#include "support/handed_model.h"
#include "support/modal_dialog.h"
#include "support/model_fixture.h"
#include "support/strict_prompt.h"
#include "support/temp_settings.h"

namespace itemstest {

using Names = std::vector<std::string>;

class ItemsTest : public ::testing::Test {
 protected:
  void SetUp() override { modMARKAL_TIMES::SetModelFamily(settings.Family, false); }
  // The model ends before the files of a derived fixture go.
  void TearDown() override { opened_.reset(); }

  // Opens the file, exclusively as the program opens it, as the model the code is handed.
  void Open(const std::string& path) {
    opened_.emplace(dao::Database::Open(path, dao::OpenMode::Exclusive));
    LoadRegions();
  }
  void OpenFixture() {
    opened_.emplace(model);
    LoadRegions();
  }
  database::OpenModel& TheModel() const { return opened_->Model(); }
  dao::Database& Db() { return opened_->Db(); }

  testsupport::TempSettings settingsStore;
  core::Settings settings;  // of the TIMES family
  testsupport::StrictPrompt prompt;
  testsupport::ModelFixture model;

 private:
  void LoadRegions() { modMultiRegion::LoadRegionCollections(TheModel(), core::IsTimesFamily(settings.Family)); }

  std::optional<testsupport::HandedModel> opened_;
};

using testsupport::ShowAndThen;

template <class T>
T* Control(QDialog* window, const char* name) {
  T* control = window ? window->findChild<T*>(name) : nullptr;
  EXPECT_NE(control, nullptr) << name;
  return control;
}

}  // namespace itemstest
