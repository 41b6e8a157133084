// The child program of the refresh's kill test: refreshes the children of the database's local
// regions from the library region as the Update button does (U rows preserved, no repair), with
// the program folder given, and tells "begin" before the refresh. Exit code 0 when it succeeded.
//
//   library_refresh_child DATABASE PROGRAM_FOLDER

#include <filesystem>
#include <string>

#include "core/settings.h"
#include "library/library_check.h"
#include "loaded_model.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/scripted_prompt.h"
#include "support/child_main.h"
#include "support/handed_model.h"
#include "support/killed_child.h"
#include "support/scripted_check_window.h"

namespace {

class HeadlessRefresh : public testsupport::CheckOnlyDialogs {
 public:
  void ShowCheckLibrary(library::LibraryCheck& check) override {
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
    testsupport::HandedModel model(dao::Database::Open(argv[1], dao::OpenMode::Exclusive));
    core::Settings& settings = model.Settings();  // of the TIMES family
    settings.WorkFolder = "Zor_WrkTI";
    folders::SetProgramRoot(argv[2]);
    std::filesystem::create_directories(std::filesystem::path(argv[2]) / "Zor_WrkTI");
    ui::ScriptedPrompt prompt;
    librarytest::LoadWhatTheLibraryReads(prompt, model.Model(), core::IsTimesFamily(settings.Family));
    prompt.Press(ui::Answer::OK).Press(ui::Answer::No);  // the success message, the offer of the log
    HeadlessRefresh window;
    library::LibraryCheck& check = window.Check();
    check.UpdateOnly({.model = [&model] { return &model.Model(); },
                      .workFolder = settings.WorkFolder,
                      .textEditor = settings.TextEditorPath,
                      .dialogs = &window,
                      .prompt = &prompt},
                     false);
    return check.UpdateSuccessful() && prompt.PendingReplies() == 0 ? 0 : 1;
  });
}
