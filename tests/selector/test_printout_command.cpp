// File, "Print Item Subsets..." on a tab of the running program.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "database/open_model.h"
#include "platform/launcher/scripted_launcher.h"
#include "selector_testing.h"
#include "shell/program_home.h"
#include "support/files.h"

namespace {

// Position of the tab in the navigation menu; the test confirms it by checking for component E
// after the switch.
constexpr int kCommoditiesTab = 0;

class PrintoutCommand : public selectortest::DataPageTest {};

TEST_F(PrintoutCommand, TheCommodityTabOfTheDemonstrationModelPrintsItsCommodities) {
  testsupport::TempDir folder;
  const std::string demo = folder.File("DemoModel.mdb");
  std::filesystem::copy_file(testsupport::BuiltDatabaseFile("DemoModel.mdb"), demo);
  // Records the launch requests so the test can read them. It is declared before the home that
  // holds a pointer to it, and so outlives it.
  launcher::ScriptedLauncher launch;
  shelltest::ProgramHome home(prompt, &launch);
  prompt.Press(ui::Answer::OK);  // the database status, shown at a database's first open
  session::OpenDatabase(home.Session(), demo);
  home.ProgramSettings().TextEditorPath = "editor";
  // The printout is written into this folder, so it must exist before the command runs.
  std::filesystem::create_directories(InRoot(home.ProgramSettings().WorkFolder));
  home.DataPageController().ShowHomeOrDataPage(2);
  home.MenuEntry("mnuNavComponent(" + std::to_string(kCommoditiesTab) + ")")->trigger();
  ASSERT_EQ(home.DataPageController().Current()->Component(), "E");

  prompt.Press(ui::Answer::No);  // the set of all commodities: not every other set
  // Refreshes the menus after the tab change, since the entry's enabled state is checked next.
  home.UpdateMenus();
  QAction* entry = home.MenuEntry("mnuFilePrintItemSubsets(0)");
  ASSERT_TRUE(entry->isEnabled());
  entry->trigger();

  EXPECT_EQ(prompt.Texts().back(), "Do you also wish to print ALL subsets for component Commodity?");
  const std::string path = InRoot(home.ProgramSettings().WorkFolder + "/ItemSubsets.prt");
  ASSERT_EQ(launch.Requests().size(), 1u);
  // The path is quoted, so a folder name with blanks still reaches the editor as one argument.
  EXPECT_EQ(launch.Requests()[0].target, "editor \"" + path + "\"");
  const std::string printout = testsupport::ReadFile(path);
  EXPECT_TRUE(printout.starts_with("ZORVEL Item Subset Printout for Commodity Component.\n")) << printout;
  EXPECT_NE(printout.find("*** Item Subset(s): "), std::string::npos);
  // The expected items come from the database itself. DISTINCT is needed because an item may occur
  // in several regions.
  dao::Reader commodities = database::DatabaseOf(home.Model()).OpenReader(
      "SELECT DISTINCT tblITEMS.Item FROM tblITEMS INNER JOIN tblSETS ON tblITEMS.Item = tblSETS.Item "
      "AND tblITEMS.Region = tblSETS.Region WHERE Component = 'E' AND ScenarioName = 'BASE'");
  int count = 0;
  while (commodities.Next()) {
    ++count;
    const std::string item = commodities.Get(0).ToText();
    // The leading line break ties the scenario to the start of a line, and the blanks fill its
    // column to ten characters.
    EXPECT_NE(printout.find("\nBASE      " + item), std::string::npos) << item;
  }
  // Without this check a query that returned no rows would skip the loop and let the test pass.
  EXPECT_GT(count, 0);
}

}  // namespace
