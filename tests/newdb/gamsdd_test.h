#pragma once
// Tests of the data dictionary import without its window: a program root in a temporary folder
// (its folder names may hold blanks, quotes and "$"), the installed scripts in its GAMS source
// folder, settings naming the root's folders, a strict prompt, and a run starter that runs a relay
// to its end before it returns (or, on request, leaves it running in the background).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/gams_source_files.h"
#include "core/settings.h"
#include "platform/folders/program_folders.h"
#include "platform/launcher/run_starter.h"
#include "platform/launcher/shell_word.h"
#include "support/files.h"
#include "support/run_root.h"
#include "support/strict_prompt.h"
#include "support/temp_dir.h"
#include "support/temp_settings.h"

namespace gamsddtest {

class ShellRunStarter : public launcher::RunStarter {
 public:
  launcher::RunStart Start(const std::string& relayPath, const std::string& workingFolder) override {
    ++starts;
    const std::string command = "cd " + launcher::ShellWord(workingFolder) + " && /bin/sh " +
                                launcher::ShellWord(relayPath) + " >/dev/null 2>&1" + (background ? " &" : "");
    if (std::system(command.c_str()) != 0 && !background) return {0, "the relay failed"};
    return {};
  }
  bool background = false;
  int starts = 0;
};

class GamsDDTest : public ::testing::Test {
 public:
  explicit GamsDDTest(const std::string& rootName = "root") : root(rootName) {
    folders::PublishInstallFolder();
    core::CopyGamsSourceFiles(root.GamsSource().string());
  }

  // Replaces a script of the GAMS source folder by the body given.
  void Script(const char* name, const std::string& body) const {
    testsupport::WriteFile(root.GamsSource() / name, "#!/bin/sh\n" + body);
  }
  std::string WorkFile(const std::string& name) const { return (root.Work() / name).string(); }

  testsupport::TempSettings settingsStore;
  testsupport::RunRoot root;
  core::Settings settings = root.FolderSettings();
  testsupport::TempDir files;
  testsupport::StrictPrompt prompt;
  ShellRunStarter starter;
};

}  // namespace gamsddtest
