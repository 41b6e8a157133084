// The database dialogs of the File menu that formview shows: the name widening over the open
// database, and the other family's new-database dialog (the family switched for the picture).

#include "database/model_family.h"
#include "formview/form_registry.h"
#include "newdb/forms/frm_increase_scenario_and_case_name_length.h"
#include "newdb/forms/frm_new_database.h"

namespace {

void ShowIncreaseNameLength(formview::FormContext& context, const std::string&) {
  frmIncreaseScenarioAndCaseNameLength dialog{context.services.Prompt(), context.model};
  dialog.Form_Load();
  dialog.exec();
}

void ShowOtherFamilyNewDatabase(formview::FormContext& context, const std::string&) {
  modMARKAL_TIMES::SetModelFamily(context.settings.Family, true);
  frmNewDatabase dialog(context.services.Prompt(), context.settings.Family, &context.model);
  dialog.Form_Load();
  dialog.exec();
  modMARKAL_TIMES::SetModelFamily(context.settings.Family, false);
}

[[maybe_unused]] const bool newDatabaseFormsRegistered = formview::RegisterForms({
    {"frmIncreaseScenarioAndCaseNameLength", "(none: the open database's names)", ShowIncreaseNameLength},
    {"frmNewDatabase", "(none: the other family's dialog with its stored choices)", ShowOtherFamilyNewDatabase},
});

}  // namespace
