// The child program of the kill test of the operator-parameter import: imports the file into the
// database, as "Import Operator Parameters..." does, its log in the folder given. It tells "begin"
// before the import. Exit code 0 when every record was imported and committed.
//
//   operator_import_child DATABASE FILE LOG_FOLDER

#include <string>

#include "core/settings.h"
#include "database/current_model.h"
#include "database/model_family.h"
#include "library/operator_parameter_file.h"
#include "platform/prompt/scripted_prompt.h"
#include "program_database.h"
#include "support/child_main.h"
#include "support/killed_child.h"
#include "support/opened_model.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  return testsupport::RunChild(argv[0], [&] {
    core::Settings settings;
    modMARKAL_TIMES::SetModelFamily(settings.Family, false);
    librarytest::OpenAsProgramDatabase(argv[1], core::IsTimesFamily(settings.Family));
    ui::ScriptedPrompt prompt;
    testsupport::TellPhase("begin");
    modOperatorParameter::ImportOperatorParameters(database::Model(), argv[2], std::string(argv[3]) + "/ImportOperatorParameters.log",
                                                   settings.TextEditorPath);
    testsupport::CloseOpenModelRecordsets();
    const bool imported = prompt.Messages().size() == 1 &&
                          prompt.Messages()[0].text.ends_with("Operator Parameter records were successfully imported.");
    return imported ? 0 : 1;
  });
}
