/*
 * Checks that the main window's parts are entered in the shared services structure while the
 * program runs and taken out when it ends, and that an incomplete structure stops the start. The
 * fixture supplies the prompt, launcher and run starter; a ProgramServices object made on the main
 * window supplies the rest. Missing lists the members not provided, and ServicesProvided turns
 * such a list into one critical message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cases/forms/frm_case.h"
#include "platform/launcher/scripted_launcher.h"
#include "platform/launcher/scripted_run_starter.h"
#include "scenarios/forms/frm_delete_case.h"
#include "scenarios/forms/frm_scenario.h"
#include "scenarios/scenario_dialogs.h"
#include "selector/forms/data_page.h"
#include "services/services.h"
#include "shell/frm_home.h"
#include "shell/program_services.h"
#include "shell/services_check.h"
#include "shell_testing.h"

namespace {

// The program's services as app/main.cpp builds them, with a scripted prompt, launcher and run
// starter in place of the Qt ones.
class ProgramServicesTest : public shelltest::ShellTest {
 protected:
  launcher::ScriptedLauncher launcher;
  launcher::ScriptedRunStarter runStarter;
  // Holds only addresses, so the objects behind them must outlive it; launcher and runStarter are
  // declared above it for that reason.
  services::Services services{.prompt = &prompt, .launcher = &launcher, .runStarter = &runStarter};
};

TEST_F(ProgramServicesTest, TheProgramProvidesEveryMemberFromItsOwnWindowsAndTakesThemBackAtItsEnd) {
  {
    frmHome home(services);
    // Declared after home, so it is destroyed first, while the windows it entered still exist.
    const shell::ProgramServices provided(home);
    EXPECT_EQ(services::Missing(services), std::vector<std::string_view>{});
    EXPECT_TRUE(shell::ServicesProvided(services, prompt));
    EXPECT_TRUE(prompt.Messages().empty());
    EXPECT_EQ(&services.Session(), &home.Session());
    EXPECT_EQ(&services.HomePage(), &home.Home());
    EXPECT_EQ(&services.DataPage(), &home.DataPageController());
    // The same controller object stands behind both the data page and the grid page.
    EXPECT_EQ(&services.GridPage(), &home.DataPageController());
    EXPECT_EQ(&services.Charts(), &home.Charts());
    EXPECT_EQ(&services.DiagramHost(), &home.DiagramHost());
    EXPECT_EQ(&services.RunWatcher(), &home.Watcher());
    // The scenario subsystem's windows, each over the main window.
    scenarios::ScenarioDialogs& scenarioDialogs = services.ScenarioDialogs();
    // Each cast gives null if the dialog provided is not the program's own window class.
    const std::vector<const QDialog*> windows = {dynamic_cast<const frmCase*>(&scenarioDialogs.Case()),
                                                 dynamic_cast<const frmDeleteCase*>(&scenarioDialogs.DeleteCase()),
                                                 dynamic_cast<const frmScenario*>(&scenarioDialogs.Scenario())};
    for (const QDialog* window : windows) {
      // Must be fatal, since the next line dereferences the pointer.
      ASSERT_NE(window, nullptr);
      EXPECT_EQ(window->parent(), &home);
    }
  }
  // Only what the program itself made is left: nothing points into the window that went.
  EXPECT_EQ(services::Missing(services),
            (std::vector<std::string_view>{"Session", "HomePage", "DataPage", "GridPage", "Charts", "DiagramHost",
                                           "RunWatcher", "ScenarioDialogs", "CaseDialogs",
                                           "FilterDialogs", "GridDialogs", "ItemDialogs", "ItemPopup", "CopyDialogs",
                                           "LibraryDialogs"}));
}

TEST_F(ProgramServicesTest, AMemberLeftOutStopsTheStartWithAMessageNamingIt) {
  frmHome home(services);
  const shell::ProgramServices provided(home);
  services.runWatcher = nullptr;
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(shell::ServicesProvided(services, prompt));
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text, "The program cannot start: nothing provides RunWatcher.");
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Critical);

  // RunWatcher is still null from above. The message names the three as Launcher, Charts,
  // RunWatcher, which is not the order in which they were cleared.
  services.launcher = nullptr;
  services.charts = nullptr;
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(shell::ServicesProvided(services, prompt));
  EXPECT_EQ(prompt.Messages().back().text, "The program cannot start: nothing provides Launcher, Charts, RunWatcher.");
}

}  // namespace
