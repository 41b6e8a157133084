/*
 * Checks that the GAMS work and save folders are created below a given folder with one message
 * apiece, and that a second run finds them and stays silent.
 */
#include <gtest/gtest.h>

#include "core/settings.h"
#include "database/file_locations.h"
#include "platform/folders/paths.h"
#include "platform/prompt/scripted_prompt.h"
#include "support/temp_dir.h"

namespace {

TEST(GamsFolders, WorkAndSaveFoldersAreMadeOnceEach) {
  testsupport::TempDir dir;
  const auto in = [&](const std::string& name) { return dir.File(name); };
  core::Settings settings;
  settings.GamsWorkFolder = "Gams_WrkTI";
  // The save folder lies inside the work folder, so the work folder has to be made first, as the
  // order of the messages shows.
  settings.GamsSaveFolder = R"(Gams_WrkTI\Gamssave)";
  ui::ScriptedPrompt prompt;
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  modUtilities::CreateGamsWorkAndSaveFolders(prompt, dir.Path().string(), settings, true);
  EXPECT_TRUE(modUtilities::FolderExists(in("Gams_WrkTI/Gamssave")));
  EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{
                                "Folder " + in("Gams_WrkTI") + " created for GAMS work files.",
                                "Folder " + in("Gams_WrkTI/Gamssave") + " created for GAMS save files.",
                            }));
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Information);
  modUtilities::CreateGamsWorkAndSaveFolders(prompt, dir.Path().string(), settings, true);
  // Still the two messages of the first call.
  EXPECT_EQ(prompt.Texts().size(), 2u);
}

}  // namespace
