// Run, "Default Model Variant and Objective Function Options...": the database's default model
// variant, edited in the model-variant dialog and kept in tblUniversal.

#include "cases/case_dialogs.h"
#include "core/value_helpers.h"
#include "database/universal_settings.h"
#include "runs/home_commands.h"

namespace runs {

namespace {

// A Null setting comes back as an empty text, which StoredDefaults reads as nothing stored.
std::string Stored(database::OpenModel& model, const char* key) {
  return modUtilities::NullToEmpty(basGlob::GetTblUniversalValue(model, key));
}

// The stored defaults; without a model description, the base model's with the standard objective.
cases::ModelVariantValues StoredDefaults(database::OpenModel& model) {
  cases::ModelVariantValues values;
  values.ModelDesc = Stored(model, "DefaultModelDesc");
  // The description alone decides. While it is empty, a stored DefaultTimeStep or restart file is
  // not even read, and the fields not set here stay as ModelVariantValues starts them.
  if (values.ModelDesc.empty()) {
    values.ModelDesc = model.DefaultModelDescription;
    values.ObjSetting = "AUTO";
    values.DiscountSetting = "0";
    return values;
  }
  // These keys have to match, letter for letter, the ones mnuDefaultModelVariants_Click writes,
  // "DefaultOverLap" with its capital L among them. A key renamed in one place only would bring
  // back an empty field.
  values.FIXBOH = Stored(model, "DefaultFIXBOH");
  values.FIXBOHRestartFile = Stored(model, "DefaultFIXBOHRestartFile");
  values.TimeStep = Stored(model, "DefaultTimeStep");
  values.Overlap = Stored(model, "DefaultOverLap");
  values.ObjSetting = Stored(model, "DefaultObjSetting");
  values.DiscountSetting = Stored(model, "DefaultDiscountSetting");
  return values;
}

}  // namespace

void mnuDefaultModelVariants_Click(ui::Prompt& prompt, cases::CaseDialogs& dialogs, database::OpenModel& model) {
  cases::ModelVariantSpecRequest request;
  request.CallingMode = cases::kDefaultsVariantMode;
  request.CaseName = "_DEFAULT";
  request.Values = StoredDefaults(model);
  request.DatabaseDefaultMode = true;
  const std::optional<cases::ModelVariantValues> chosen = dialogs.ShowModelVariantSpec(request);
  // The dialog left without values returns here, before the only write, so the stored defaults
  // stay as they were.
  if (!chosen) return;
  // All nine values go into one call, empty ones too, so that a field cleared in the dialog
  // replaces its older setting. An empty description stored here makes the next StoredDefaults
  // start again from the base model.
  basGlob::SetTblUniversalValues(prompt, model,
                                 {
                                     {"DefaultModelName", dao::Value(chosen->ModelName)},
                                     {"DefaultModelDesc", dao::Value(chosen->ModelDesc)},
                                     {"DefaultFIXBOH", dao::Value(chosen->FIXBOH)},
                                     {"DefaultFIXBOHRestartFile", dao::Value(chosen->FIXBOHRestartFile)},
                                     {"DefaultTimeStep", dao::Value(chosen->TimeStep)},
                                     {"DefaultOverLap", dao::Value(chosen->Overlap)},
                                     {"DefaultObjSetting", dao::Value(chosen->ObjSetting)},
                                     {"DefaultDiscountSetting", dao::Value(chosen->DiscountSetting)},
                                     {"DefaultModelOptimizer", dao::Value(chosen->ModelOptimizer)},
                                 });
}

}  // namespace runs
