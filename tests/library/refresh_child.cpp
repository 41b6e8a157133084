// The child program of the refresh's kill test: refreshes the children of the database's local
// regions from the library region as the Update button does (U rows preserved, no repair), with
// the program folder given, and tells "begin" before the refresh. Exit code 0 when it succeeded.
//
//   library_refresh_child DATABASE PROGRAM_FOLDER

#include <filesystem>
#include <string>

#include "core/settings.h"
#include "database/current_model.h"
#include "database/model_family.h"
#include "library/check_dialog_port.h"
#include "library/library_check.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/scripted_prompt.h"
#include "program_database.h"
#include "support/child_main.h"
#include "support/killed_child.h"
#include "support/opened_model.h"

namespace {

class HeadlessRefresh : public library::CheckDialogPort {
 public:
  void ShowModal(library::LibraryCheck& check) override {
    check.Form_Load();
    check.Form_Activate();
    check.controls.autoRepairAndCompact.checked = false;
    testsupport::TellPhase("begin");
    check.cmdUpdate_Click();
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  return testsupport::RunChild(argv[0], [&] {
    core::Settings settings;
    modMARKAL_TIMES::SetModelFamily(settings.Family, false);
    settings.WorkFolder = "Zor_WrkTI";
    folders::SetProgramRoot(argv[2]);
    std::filesystem::create_directories(std::filesystem::path(argv[2]) / "Zor_WrkTI");
    librarytest::OpenAsProgramDatabase(argv[1], core::IsTimesFamily(settings.Family));
    ui::ScriptedPrompt prompt;
    prompt.Press(ui::Answer::OK).Press(ui::Answer::No);  // the success message, the offer of the log
    HeadlessRefresh window;
    library::SetCheckDialogPort(&window);
    library::LibraryCheck& check = library::CheckDialog();
    check.UpdateOnly({database::CurrentModel, settings.WorkFolder}, false);
    library::SetCheckDialogPort(nullptr);
    testsupport::CloseOpenModelRecordsets();
    return check.UpdateSuccessful() && prompt.PendingReplies() == 0 ? 0 : 1;
  });
}
