#pragma once
// What the main window's tests share: a settings store and a program folder of their own, the
// program's settings of the TIMES family for the code a test hands them to (a main window reads
// its own) and a strict prompt.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/settings.h"
#include "database/model_family.h"
#include "platform/folders/program_folders.h"
#include "support/modal_dialog.h"
#include "support/qt_application.h"
#include "support/strict_prompt.h"
#include "support/temp_dir.h"
#include "support/temp_settings.h"

namespace shelltest {

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folders::SetProgramRoot(root_.Path().string());
    modMARKAL_TIMES::SetModelFamily(settings.Family, false);
  }
  void TearDown() override { folders::SetProgramRoot({}); }

  std::filesystem::path Root() const { return root_.Path(); }
  std::string InRoot(const std::string& name) const { return (root_.Path() / name).string(); }

  testsupport::TempSettings settingsStore;
  testsupport::StrictPrompt prompt;
  core::Settings settings;

 private:
  testsupport::TempDir root_;
};

using testsupport::WhenModalShows;

}  // namespace shelltest
