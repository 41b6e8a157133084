// The child program of the kill test of the items filter file import: imports the file into the
// database, as "Import Items Filters..." does, its log in the folder given. It tells "begin"
// before the import. Exit code 0 when the import committed.
//
//   filter_import_child DATABASE FILE LOG_FOLDER

#include <string>

#include "core/settings.h"
#include "database/component_lookups.h"
#include "filters/file/items_filter_file.h"
#include "platform/launcher/scripted_launcher.h"
#include "platform/prompt/scripted_prompt.h"
#include "support/child_main.h"
#include "support/handed_model.h"
#include "support/killed_child.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  return testsupport::RunChild(argv[0], [&] {
    testsupport::HandedModel handed(dao::Database::Open(argv[1], dao::OpenMode::Exclusive));
    database::OpenModel& model = handed.Model();
    const core::Settings& settings = handed.Settings();
    basGlob::LoadComponentLookups(model);
    ui::ScriptedPrompt prompt;
    launcher::ScriptedLauncher launcher;
    testsupport::TellPhase("begin");
    const auto outcome = modItemsFilterManagement::ImportTechFilters(
        prompt, launcher, model, core::IsTimesFamily(settings.Family), argv[2],
        std::string(argv[3]) + "/ImportTechnologyItemsFilters.log", settings.TextEditorPath);
    return outcome == modItemsFilterManagement::ImportOutcome::Committed ? 0 : 1;
  });
}
