// The run dialogs that formview shows: the run dialog as the Run Model command opens it for a
// scenario, and the GEN file editor on the run control file that the run dialog's OK writes for
// the run it proposes.

#include <QTemporaryDir>

#include <string>

#include "core/settings.h"
#include "core/text_helpers.h"
#include "formview/form_registry.h"
#include "platform/folders/paths.h"
#include "runs/forms/frm_editor.h"
#include "runs/forms/frm_gams.h"
#include "runs/run_control_file.h"
#include "runs/run_dialog_commands.h"
#include "scenarios/run_templates.h"

namespace {

constexpr const char* kDefaultScenario = "POLICY";

void ShowRunDialog(formview::FormContext& context, const std::string& argument) {
  frmGAMS dialog(context.services, context.model, context.settings,
                 runs::ModelRunLaunch(context.services, context.model, context.settings, context.selection, {}));
  dialog.SetScenario(argument.empty() ? kDefaultScenario : argument);
  dialog.exec();
}

// What the run dialog's OK hands to the run control file for the run the dialog holds.
modRunModelUtils::RunInputs RunControlInputs(const frmGAMS& dialog) {
  const runs::RunDialogState& run = dialog.State();
  const auto yesNo = [&run](runs::RunOption option) { return run.Box(option).ticked ? "YES" : "NO"; };
  return {.runName = modUtilities::TrimBlanks(run.Name),
          .runDescription = run.Description,
          .scenarios = run.Scenarios.Names(),
          .modelDescription = run.ModelDesc,
          .importResults = yesNo(runs::RunOption::ImportResultsIntoZorvel),
          .suppressPureZeroResults = yesNo(runs::RunOption::SuppressPureZeroTSResults),
          .milestoneYears = run.RunMilestoneYears,
          .startWord = "START",
          .regions = run.RunRegions,
          .savepointLoadpointLines = dialog.SavepointLoadpointLines(),
          .fixboh = run.Model.FIXBOH,
          .timeStep = run.Model.TimeStep,
          .overlap = run.Model.Overlap,
          .objSetting = run.Model.ObjSetting,
          .discountSetting = run.Model.DiscountSetting};
}

// The run dialog proposes the run for POLICY; its run control file is written from the template
// (the argument, else the GAMS source folder's Template.GEN as a run finds it) into a folder of
// the tool's own, so that the GAMS work folder stays as it was, and shown in the editor as the
// launch shows it. A file that cannot be written has been told, and nothing is shown.
void ShowEditor(formview::FormContext& context, const std::string& argument) {
  frmGAMS dialog(context.services, context.model, context.settings,
                 runs::ModelRunLaunch(context.services, context.model, context.settings, context.selection, {}));
  dialog.SetScenario(kDefaultScenario);
  dialog.Form_Load();
  const modRunModelUtils::RunInputs run = RunControlInputs(dialog);

  std::string templatePath = argument;
  if (templatePath.empty() &&
      !ListUtils::CreateMissingTemplateFromDefault(context.services.Prompt(), context.settings.GamsSourceFolder,
                                                   "Template.GEN", templatePath))
    return;
  const QTemporaryDir folder;
  if (!folder.isValid()) return;
  const std::string gen = folders::JoinPath(folder.path().toStdString(), run.runName + ".GEN");
  if (!modRunModelUtils::CreateFileFromTemplate(context.services.Prompt(), context.model,
                                                core::IsTimesFamily(context.settings.Family), templatePath, gen, run))
    return;
  frmEditor editor(context.services.Prompt());
  editor.EditMacro(gen, dialog.State().DoNotRun, 1);
}

[[maybe_unused]] const bool runFormsRegistered = formview::RegisterForms({
    {"frmGAMS", "the scenario the run is for (default POLICY)", ShowRunDialog},
    {"frmEditor", "the Template.GEN of the run control file (default the GAMS source folder's)", ShowEditor},
});

}  // namespace
