/*
 * Starts the program and runs it until its event loop ends. The order matters: the prompt is
 * chosen before the root folder is checked, so that a failure there can be shown, and the home
 * form is loaded only once the services are known to be provided. With a script, the same start-up
 * is driven by ScriptedRun, which also turns the loop's result into the exit code.
 */
#include <memory>
#include <string>

#include "app/scripted_run.h"
#include "platform/folders/program_folders.h"
#include "platform/folders/root_folder_check.h"
#include "platform/qtlauncher/qt_launcher.h"
#include "platform/qtlauncher/qt_run_starter.h"
#include "platform/qtprompt/qt_prompt.h"
#include "services/services.h"
#include "shell/frm_home.h"
#include "shell/program_root.h"
#include "shell/program_services.h"
#include "shell/services_check.h"
#include "widgets/application_start.h"

int main(int argc, char* argv[]) {
  const auto application = widgets::StartApplication(argc, argv, "zorvel");
  folders::PublishInstallFolder();
  ui::QtPrompt prompt;
  // A test's script stands in for the user from the first message on (app/scripted_run.h).
  const std::unique_ptr<app::ScriptedRun> script = app::ScriptedRun::FromEnvironment();
  ui::Prompt& userPrompt = script ? script->Prompt() : prompt;
  // Everything the program keeps lives under its root folder: without it, nothing can start.
  if (const std::string problem = folders::PrepareProgramRoot(); !problem.empty()) {
    userPrompt.Say(problem, ui::Buttons::OK, ui::Icon::Critical);
    return 1;
  }
  launcher::QtLauncher launcher;
  launcher::QtRunStarter runStarter;
  // Only pointers are stored here, so the prompt, launcher and run starter are declared before
  // `home` and destroyed after it.
  services::Services services{.prompt = &userPrompt, .launcher = &launcher, .runStarter = &runStarter};
  shell::SeedTemplates(userPrompt);
  frmHome home(services);
  const shell::ProgramServices provided(home);
  if (!shell::ServicesProvided(services, userPrompt)) return 1;
  shell::SeedDemoModel(userPrompt, home.ProgramSettings().Family.DefaultDatabasesFolder);
  home.Form_Load();
  if (!script) return QApplication::exec();
  script->Start(home);
  return script->ExitCode(QApplication::exec());
}
