// The library check dialog that formview shows, on the open database given the library-region
// facilities: "check" (default) after a test run on the children planted with their problems,
// "refresh" in its refresh set-up.

#include <QTimer>

#include <string>

#include "core/program_state.h"
#include "formview/form_registry.h"
#include "formview/library_children.h"
#include "library/check_dialog_port.h"
#include "library/forms/frm_check_library.h"
#include "library/library_check.h"
#include "library/region_facilities.h"
#include "platform/prompt/scripted_prompt.h"

namespace {

// Shows the dialog; for a check, runs the tests once it is on the screen, declining the log.
class FormviewCheckPort : public library::CheckDialogPort {
 public:
  explicit FormviewCheckPort(bool run) : run_(run) {}
  void ShowModal(library::LibraryCheck& check) override {
    frmCheckLibrary dialog(check);
    if (run_)
      QTimer::singleShot(100, &dialog, [&check, &dialog] {
        ui::ScriptedPrompt declineLog;
        declineLog.Press(ui::Answer::No);
        check.cmdUpdate_Click();
        dialog.Sync();
      });
    dialog.exec();
  }

 private:
  bool run_;
};

void ShowCheckLibrary(const std::string& argument) {
  modLibraryUtils::UpdateTablesForLibraryRegionFacilities();
  const bool refresh = argument == "refresh";
  if (!refresh) formview::PlantLibraryChildren(core::ModelDatabase());
  FormviewCheckPort port(!refresh);
  library::SetCheckDialogPort(&port);
  library::LibraryCheck& check = library::CheckDialog();
  if (refresh)
    check.UpdateOnly();
  else
    check.CheckNormally();
  library::SetCheckDialogPort(nullptr);
}

[[maybe_unused]] const bool registered = formview::RegisterForms({
    {"frmCheckLibrary", "\"check\" (default: after a test run) or \"refresh\", on the database given the facilities",
     ShowCheckLibrary},
});

}  // namespace
