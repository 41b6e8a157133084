// The library check dialog that formview shows, on the open database given the library-region
// facilities: "check" (default) after a test run on the children planted with their problems,
// "refresh" in its refresh set-up, "before" in its set-up before linking and updating, after its
// run, the database linked to a library made for it.

#include <QTimer>

#include <string>

#include "core/program_state.h"
#include "formview/form_registry.h"
#include "formview/library_children.h"
#include "formview/linked_library.h"
#include "library/check_dialog_port.h"
#include "library/forms/frm_check_library.h"
#include "library/library_check.h"
#include "library/region_facilities.h"
#include "platform/prompt/scripted_prompt.h"

namespace {

// Shows the dialog; for a check, runs the tests once it is on the screen, declining the log. The
// set-up before an update runs its tests itself as it shows.
class FormviewCheckPort : public library::CheckDialogPort {
 public:
  explicit FormviewCheckPort(bool run) : run_(run) {}
  void ShowModal(library::LibraryCheck& check) override {
    frmCheckLibrary dialog(check);
    if (check.m_bCheckBeforeUpdate) {
      ui::ScriptedPrompt declineLog;
      declineLog.Press(ui::Answer::No);
      dialog.exec();
      return;
    }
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
  if (argument.empty() || argument == "check") formview::PlantLibraryChildren(core::ModelDatabase());
  FormviewCheckPort port(!refresh);
  formview::LinkedLibrary linked;
  if (argument == "before" && !linked.Link()) return;
  library::SetCheckDialogPort(&port);
  library::LibraryCheck& check = library::CheckDialog();
  if (argument == "before")
    check.CheckBeforeUpdate(false);
  else if (refresh)
    check.UpdateOnly();
  else
    check.CheckNormally();
  library::SetCheckDialogPort(nullptr);
}

[[maybe_unused]] const bool registered = formview::RegisterForms({
    {"frmCheckLibrary",
     "\"check\" (default: after a test run on planted children), \"refresh\" or \"before\" (linked to a library "
     "made for it), on the "
     "database given the facilities",
     ShowCheckLibrary},
});

}  // namespace
