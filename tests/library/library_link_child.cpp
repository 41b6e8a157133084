// The child program of the relink's kill test: links the database to the library file after the
// library changed, as the open does (the question answered Yes, the check before linking run and
// its Link and Update button pressed), with the program folder given. It tells "begin" as the
// button is pressed; with "wait-after-update" it tells "after update" when the check after the
// update shows and waits there for its kill. Exit code 0 when the link was made.
//
//   library_link_child DATABASE LIBRARY PROGRAM_FOLDER [wait-after-update]

#include <filesystem>
#include <string>

#include "core/settings.h"
#include "library/library_check.h"
#include "library/library_link.h"
#include "loaded_model.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/scripted_prompt.h"
#include "support/child_main.h"
#include "support/handed_model.h"
#include "support/killed_child.h"
#include "support/scripted_check_window.h"

namespace {

class HeadlessLink : public testsupport::CheckOnlyDialogs {
 public:
  explicit HeadlessLink(bool waitAfterUpdate) : waitAfterUpdate_(waitAfterUpdate) {}
  void ShowCheckLibrary(library::LibraryCheck& check) override {
    check.Form_Load();
    check.Form_Activate();
    if (!check.m_bCheckBeforeUpdate) {
      if (waitAfterUpdate_) testsupport::TellPhaseAndWait("after update");
      return;
    }
    testsupport::TellPhase("begin");
    check.cmdUpdate_Click();
  }

 private:
  bool waitAfterUpdate_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) return 2;
  return testsupport::RunChild(argv[0], [&] {
    testsupport::HandedModel model(dao::Database::Open(argv[1], dao::OpenMode::Exclusive));
    core::Settings& settings = model.Settings();  // of the TIMES family
    settings.WorkFolder = "Zor_WrkTI";
    folders::SetProgramRoot(argv[3]);
    std::filesystem::create_directories(std::filesystem::path(argv[3]) / "Zor_WrkTI");
    ui::ScriptedPrompt prompt;
    librarytest::LoadWhatTheLibraryReads(prompt, model.Model(), core::IsTimesFamily(settings.Family));
    model.Model().TechnologyLibraryFile = argv[2];
    prompt.Press(ui::Answer::Yes).Press(ui::Answer::No);  // link and update, no look at the check's log
    HeadlessLink window(argc == 5 && std::string(argv[4]) == "wait-after-update");
    modLibraryUtils::OpenAndRelinkTechnologyLibrary(prompt, window, nullptr, model.Model(), settings.WorkFolder,
                                                    settings.TextEditorPath);
    const bool linked = model.Model().TechnologyLibraryLinked && prompt.PendingReplies() == 0;
    if (model.Model().TechnologyLibraryDatabase) model.Model().TechnologyLibraryDatabase->Close();
    return linked ? 0 : 1;
  });
}
