// The library dialogs that formview shows, on the open database given the library-region
// facilities: the library check dialog, "check" (default) after a test run on the children planted
// with their problems, "refresh" in its refresh set-up, "before" in its set-up before linking and
// updating, after its run, the database linked to a library made for it; the operator-parameter
// dialog for a new operator parameter (default) or, with "edit", for one made first.

#include <QTimer>

#include <string>
#include <vector>

#include "core/program_state.h"
#include "formview/form_registry.h"
#include "formview/library_children.h"
#include "formview/linked_library.h"
#include "library/check_dialog_port.h"
#include "library/forms/frm_check_library.h"
#include "library/forms/frm_operator_param.h"
#include "library/library_check.h"
#include "library/operator_param_form.h"
#include "library/operator_parameter_definitions.h"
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

void ShowOperatorParam(const std::string& argument) {
  modLibraryUtils::UpdateTablesForLibraryRegionFacilities();
  core::State().DataMode = 1;  // Edit Data: every box can be changed
  dao::Database& db = core::ModelDatabase();
  std::string name;
  if (argument != "edit") {
    modOperatorParameter::NewOperatorParameter(db, library::ShowOperatorParamDialog, name);
    return;
  }
  const std::vector<std::string> parameters = library::ReadTimesProcessParameters(db);
  modOperatorParameter::OperatorParamProperties properties;
  properties.ShortName = "NCAPCOSTX";
  properties.Description = "Multiplier of the investment cost";
  properties.OperatorType = modOperatorParameter::kMultiply;
  properties.MarkalParameter = parameters.empty() ? "" : parameters.back();
  properties.TechFilter = "_ALLPROC";
  properties.DecimalPlaces = 2;
  properties.DefaultValue = 1;
  modOperatorParameter::NewOperatorParameter(
      db, [&properties](modOperatorParameter::OperatorParamProperties& shown) {
        shown = properties;
        return true;
      },
      name);
  properties.FormCaption = "Edit Operator Parameter";
  properties.LabelTitle = "Edit Name or Description or Operator or other attributes for Operator Parameter\r\n" +
                          properties.ShortName + ": " + properties.Description;
  library::ShowOperatorParamDialog(properties);
}

[[maybe_unused]] const bool registered = formview::RegisterForms({
    {"frmCheckLibrary",
     "\"check\" (default: after a test run on planted children), \"refresh\" or \"before\" (linked to a library "
     "made for it), on the "
     "database given the facilities",
     ShowCheckLibrary},
    {"frmOperatorParam", "\"new\" (default) or \"edit\" (an operator parameter made first), on the database given the facilities",
     ShowOperatorParam},
});

}  // namespace
