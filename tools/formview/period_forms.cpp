// The two dialogs that change the periods of the open database, as the File menu shows them.

#include "formview/form_registry.h"
#include "newdb/add_periods.h"
#include "newdb/forms/add_periods_side_widget.h"
#include "newdb/forms/frm_add_periods_to_database.h"
#include "newdb/forms/frm_delete_periods_from_database.h"
#include "newdb/period_sides.h"

namespace {

// `argument` stands for the data years remembered from an earlier addition.
void ShowAddPeriods(formview::FormContext& context, const std::string& argument) {
  frmAddPeriodsToDatabase dialog{context.services.Prompt(), context.model, context.settings};
  dialog.Form_Load();
  if (!argument.empty()) {
    const std::vector<std::int32_t>& current = context.model.Periods.PeriodYears;
    dialog.Side(newdb::kDataSide)
        .ShowListed(newdb::RestorePeriodsToBeAdded(argument, std::vector<int>(current.begin(), current.end())));
  }
  dialog.exec();
}

void ShowDeletePeriods(formview::FormContext& context, const std::string&) {
  frmDeletePeriodsFromDatabase dialog{context.services.Prompt(), context.model, context.settings};
  dialog.exec();
}

[[maybe_unused]] const bool periodFormsRegistered = formview::RegisterForms({
    {"frmAddPeriodsToDatabase", "data years listed as remembered, joined by ',' (default: the remembered years)",
     ShowAddPeriods},
    {"frmDeletePeriodsFromDatabase", "none", ShowDeletePeriods},
});

}  // namespace
