// formview NAME DATABASE [ARGUMENT] | formview --list
//
// Opens the database as tools/dbinfo does (a copy, the console standing in for the main window),
// then shows the named dialog modally, filled as its first caller fills it, until it is closed; the
// dialog's messages (a missing name at OK) show in message boxes, as in the program.
// scripts/screenshot.sh --form NAME takes its picture. --list names the dialogs it knows.

#include <iostream>
#include <string>

#include "formview/form_registry.h"
#include "formview/form_session.h"
#include "platform/folders/program_folders.h"
#include "widgets/application_start.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 1 && arguments[0] == "--list") {
    for (const formview::FormEntry* form : formview::Forms()) std::cout << form->name << "  " << form->argument << "\n";
    return 0;
  }
  if (arguments.size() < 2 || arguments.size() > 3) {
    std::cerr << "usage: formview NAME DATABASE [ARGUMENT] | formview --list\n";
    return 2;
  }
  const formview::FormEntry* form = formview::FindForm(arguments[0]);
  if (!form) {
    std::cerr << "formview: no dialog " << arguments[0] << " (formview --list names them)\n";
    return 2;
  }
  const auto app = widgets::StartApplication(argc, argv, "formview");
  // The templates a new program root is given are in the build's bin/.
  folders::UseInstallFolderOfBuiltTool();
  return formview::ShowForm(*form, arguments[1], arguments.size() == 3 ? arguments[2] : std::string()) ? 0 : 1;
}
