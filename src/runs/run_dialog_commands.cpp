/*
 * Carries out run dialog commands on a state object that the caller owns. Two of them ask through
 * a case dialog and copy the answer into the state; the third wraps the launch in a function that
 * the dialog can call later. The order of the copying matters, because the basis file boxes are
 * worked out from the run name, the model description and the model settings already in the state.
 */
#include "runs/run_dialog_commands.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cases/case_dialogs.h"
#include "core/error_text.h"
#include "core/text_helpers.h"
#include "platform/dao/recordset.h"
#include "platform/dao/value_format.h"
#include "platform/prompt/prompt.h"
#include "runs/milestone_years.h"
#include "runs/run_dialog_defaults.h"
#include "runs/run_dialog_options.h"
#include "runs/run_dialog_record.h"

namespace runs {

namespace {

// Gives the name of the chosen case, or nothing when the picker is cancelled or comes back without
// a selection.
std::optional<std::string> PickCase(cases::CaseDialogs& dialogs, dao::Database& db, const std::string& runName) {
  // The run's own name is left out of the offer. Of a stochastic case just the row with state of
  // world 01 is listed, so it does not appear once per state.
  dao::Recordset cases = db.OpenSnapshot(
      "SELECT CaseName, Description, CreateDate FROM tblCases WHERE (CaseName <> ?) AND ((StateOfWorld Is Null) OR "
      "(StateOfWorld = '01')) ORDER BY CaseName",
      {dao::Value(runName)});
  cases::CaseScenPickerRequest request{
      .calledForCase = true, .multiSelect = false, .caption = "Run Selection", .dateHeading = "Created", .rows = {}};
  for (; !cases.Eof(); cases.MoveNext())
    request.rows.push_back({cases.Get("CaseName").TextOr(), cases.Get("Description").TextOr(),
                            dao::FormatValue(cases.Get("CreateDate"), "yyyy/mm/dd hh:nn")});
  const std::optional<std::vector<std::string>> picked = dialogs.PickCasesOrScenarios(request);
  if (!picked || picked->empty()) return std::nullopt;
  // Multiple selection is switched off in the request, so the first entry is the choice.
  return picked->front();
}

}  // namespace

void cmdChangeCase_Click(ui::Prompt& prompt, cases::CaseDialogs& dialogs, const database::OpenModel& model,
                         RunDialogState& state) {
  dao::Database& db = database::DatabaseOf(model);
  try {
    const std::optional<std::string> picked = PickCase(dialogs, db, state.Name);
    if (!picked) return;
    // Read into a local first: if this read throws, the state is still as it was.
    CaseFields fields;
    ReadCaseFields(db, *picked, fields);
    state.RunMilestoneYears = modRunModelUtils::GetMilestoneYearsBandE(prompt, model, *picked);
    state.RunRegions = RunRegionsOfCase(db, *picked);
    // The list is built for the picked case, but the row made current is looked up by
    // state.Scenario, which this command leaves unchanged.
    PopulateRunScenarios(prompt, db, state.Scenario, *picked, state.Scenarios);
    state.Name = *picked;
    // Has to follow the new name, from which default basis file names are made. It may also write
    // a restart file name into state.Model, which does no harm here because the case's own
    // settings replace state.Model below.
    RunNameChanged(state);
    state.Description = fields.Description;
    state.Comment = fields.Comment;
    state.ModelDesc = fields.ModelDesc;
    state.Model = fields.Model;
    // Taken after state.Model is replaced, so it refers to the picked case's file. An empty name
    // switches the restart option to none.
    const std::string& restartFile = state.Model.FIXBOHRestartFile;
    SetBasisRestartOptionButtonAndTextBox(state, !restartFile.empty(), restartFile);
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    prompt.Say("Error in frmGAMS cmdChangeCase_Click: " + std::to_string(info.number) + " " + info.description);
  }
}

bool cmdSpecifyModelVariant_Click(cases::CaseDialogs& dialogs, RunDialogState& state) {
  const RunModelSettings& held = state.Model;
  // The request holds copies of the settings, so edits in the dialog do not reach the state until
  // they are copied back below.
  cases::ModelVariantSpecRequest request{
      .CallingMode = cases::kRunDialogVariantMode,
      .CaseName = modUtilities::TrimBlanks(state.Name),
      .Values = {.ModelName = held.ModelName,
                 .ModelDesc = state.ModelDesc,
                 .FIXBOH = held.FIXBOH,
                 .FIXBOHRestartFile = held.FIXBOHRestartFile,
                 .TimeStep = held.TimeStep,
                 .Overlap = held.Overlap,
                 .ObjSetting = held.ObjSetting,
                 .DiscountSetting = held.DiscountSetting,
                 .ModelOptimizer = {}},
      .DatabaseDefaultMode = false,
      .SetBasisRestartOptionButtonAndTextBox =
          [&state](bool specified, const std::string& restartFile) {
            // Acts on the live state, so a call from the dialog changes the restart option and its
            // text at once, without waiting for the returned values.
            SetBasisRestartOptionButtonAndTextBox(state, specified, restartFile);
          },
  };
  const std::optional<cases::ModelVariantValues> chosen = dialogs.ShowModelVariantSpec(request);
  // The dialog's corrections of the objective and discounting settings hold after Cancel too.
  state.Model.ObjSetting = request.Values.ObjSetting;
  state.Model.DiscountSetting = request.Values.DiscountSetting;
  if (!chosen) return false;
  state.ModelDesc = chosen->ModelDesc;
  // Replaces the settings as a whole, including the two corrected values just copied.
  state.Model = {.ModelName = chosen->ModelName,
                 .FIXBOH = chosen->FIXBOH,
                 .FIXBOHRestartFile = chosen->FIXBOHRestartFile,
                 .TimeStep = chosen->TimeStep,
                 .Overlap = chosen->Overlap,
                 .ObjSetting = chosen->ObjSetting,
                 .DiscountSetting = chosen->DiscountSetting};
  return true;
}

RunDialogLaunch ModelRunLaunch(const services::Services& services, database::OpenModel& model,
                               const core::Settings& settings, scenarios::Selection& selection,
                               DerivedEmissionsFill fill) {
  // The services, model, settings and selection are held by reference and must outlive the
  // returned function. The fill is moved in and owned by it.
  return [&services, &model, &settings, &selection, fill = std::move(fill)](RunDialogState& state,
                                                                           LaunchPorts& ports) {
    // Copied on each call, not moved, so the launch can be tried again after it returned false.
    ports.fillDerivedEmissions = fill;
    return LaunchModelRun(services, model, settings, selection, state, ports);
  };
}

}  // namespace runs
