#include <QApplication>

#include "platform/folders/program_folders.h"
#include "platform/qtlauncher/qt_launcher.h"
#include "platform/qtlauncher/qt_run_starter.h"
#include "platform/qtprompt/qt_prompt.h"
#include "shell/frm_home.h"
#include "shell/program_root.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  folders::PublishInstallFolder();
  ui::QtPrompt prompt;
  launcher::QtLauncher launcher;
  launcher::QtRunStarter runStarter;
  shell::SeedTemplates();
  frmHome home;
  shell::SeedDemoModel();
  home.Form_Load();
  return app.exec();
}
