// The child program of the kill test of the operator-parameter import: imports the file into the
// database, as "Import Operator Parameters..." does, its log in the folder given. It tells "begin"
// before the import. Exit code 0 when every record was imported and committed.
//
//   operator_import_child DATABASE FILE LOG_FOLDER

#include <string>

#include "core/settings.h"
#include "library/operator_parameter_file.h"
#include "loaded_model.h"
#include "platform/launcher/scripted_launcher.h"
#include "platform/prompt/scripted_prompt.h"
#include "support/child_main.h"
#include "support/handed_model.h"
#include "support/killed_child.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  return testsupport::RunChild(argv[0], [&] {
    testsupport::HandedModel model(dao::Database::Open(argv[1], dao::OpenMode::Exclusive));
    core::Settings& settings = model.Settings();  // of the TIMES family
    ui::ScriptedPrompt prompt;
    launcher::ScriptedLauncher launcher;
    librarytest::LoadWhatTheLibraryReads(prompt, model.Model(), core::IsTimesFamily(settings.Family));
    testsupport::TellPhase("begin");
    modOperatorParameter::ImportOperatorParameters(prompt, launcher, model.Model(), argv[2],
                                                   std::string(argv[3]) + "/ImportOperatorParameters.log",
                                                   settings.TextEditorPath);
    const bool imported = prompt.Messages().size() == 1 &&
                          prompt.Messages()[0].text.ends_with("Operator Parameter records were successfully imported.");
    return imported ? 0 : 1;
  });
}
