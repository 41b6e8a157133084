#include <string>

#include "platform/folders/program_folders.h"
#include "platform/folders/root_folder_check.h"
#include "platform/qtlauncher/qt_launcher.h"
#include "platform/qtlauncher/qt_run_starter.h"
#include "platform/qtprompt/qt_prompt.h"
#include "shell/frm_home.h"
#include "shell/program_root.h"
#include "widgets/application_start.h"

int main(int argc, char* argv[]) {
  const auto app = widgets::StartApplication(argc, argv, "zorvel");
  folders::PublishInstallFolder();
  ui::QtPrompt prompt;
  // Everything the program keeps lives under its root folder: without it, nothing can start.
  if (const std::string problem = folders::PrepareProgramRoot(); !problem.empty()) {
    prompt.Say(problem, ui::Buttons::OK, ui::Icon::Critical);
    return 1;
  }
  launcher::QtLauncher launcher;
  launcher::QtRunStarter runStarter;
  shell::SeedTemplates();
  frmHome home;
  shell::SeedDemoModel();
  home.Form_Load();
  return QApplication::exec();
}
