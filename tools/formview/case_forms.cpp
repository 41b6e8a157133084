// The case dialogs that formview shows: the model-variant dialog as the run dialog opens it for a
// stored case (mode 0), or, for "_DEFAULT", as the Run menu opens it on the database's defaults
// (mode 5); the batch management dialog and the batch edit dialog over two stored batches of the
// database's cases, which the filler stores in formview's copy first; the case dialog editing a
// case, or for a new case without an argument; the batch run dialog listing the database's cases.

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "cases/batch_dialogs.h"
#include "cases/batch_store.h"
#include "cases/case_dialogs.h"
#include "cases/forms/frm_case.h"
#include "cases/forms/frm_edit_batch.h"
#include "core/error_text.h"
#include "formview/form_registry.h"
#include "platform/dao/recordset.h"
#include "runs/batch_case_list.h"
#include "runs/home_commands.h"
#include "runs/run_dialog_commands.h"
#include "runs/run_dialog_record.h"
#include "runs/run_folders.h"
#include "runs/run_watcher.h"

namespace {

constexpr const char* kDefaultCase = "POLICY_RUN";
constexpr const char* kDefaultsCase = "_DEFAULT";
constexpr const char* kAllCasesBatch = "ALL_CASES";
constexpr const char* kFirstCaseBatch = "FIRST_CASE";

void ShowModelVariantSpec(formview::FormContext& context, const std::string& argument) {
  cases::CaseDialogs& dialogs = context.services.CaseDialogs();
  const std::string caseName = argument.empty() ? kDefaultCase : argument;
  if (caseName == kDefaultsCase) {
    runs::mnuDefaultModelVariants_Click(context.services.Prompt(), dialogs, context.model);
  } else {
    try {
      runs::CaseFields fields;
      runs::ReadCaseFields(context.Db(), caseName, fields);
      runs::RunDialogState run;
      run.SavePath = runs::GamsSavePath(context.settings);
      run.Name = caseName;
      run.ModelDesc = fields.ModelDesc;
      run.Model = fields.Model;
      runs::cmdSpecifyModelVariant_Click(dialogs, run);
    } catch (const std::exception& error) {
      core::ShowWarning(context.services.Prompt(), core::UnexpectedErrorText("formview frmModelVariantSpec", error));
    }
  }
}

// Two batches of the database's cases: all of them in name order, and the first alone.
void StoreDemoBatches(ui::Prompt& prompt, dao::Database& db) {
  std::vector<std::string> cases;
  for (dao::Recordset rows = db.OpenSnapshot("SELECT CaseName FROM tblCases ORDER BY CaseName"); !rows.Eof();
       rows.MoveNext())
    cases.push_back(rows.Get(0).ToText());
  if (modBatchManagement::CountBatches(db) > 0) return;
  modBatchManagement::NewBatch(prompt, db, cases, kAllCasesBatch, "Every case of the model", "");
  modBatchManagement::NewBatch(prompt, db,
                               {cases.begin(), cases.begin() + std::min<std::ptrdiff_t>(1, std::ssize(cases))},
                               kFirstCaseBatch, "The first case alone", "The case to try first");
}

void ShowManageBatchesOfRuns(formview::FormContext& context, const std::string&) {
  try {
    StoreDemoBatches(context.services.Prompt(), context.Db());
    context.services.CaseDialogs().ManageBatches(cases::kManageBatchesButton, {});
  } catch (const std::exception& error) {
    core::ShowWarning(context.services.Prompt(), core::UnexpectedErrorText("formview frmManageBatchesOfRuns", error));
  }
}

void ShowEditBatch(formview::FormContext& context, const std::string& argument) {
  try {
    StoreDemoBatches(context.services.Prompt(), context.Db());
    const std::string batch = argument.empty() ? kAllCasesBatch : argument;
    const std::string description =
        context.Db().Scalar("SELECT BatchDesc FROM tblBatches WHERE BatchName = ?", {batch}).TextOr();
    frmEditBatch dialog(context.services);
    dialog.SetupAndShow(context.model, cases::kEditBatchMode, batch, description, "", {});
  } catch (const std::exception& error) {
    core::ShowWarning(context.services.Prompt(), core::UnexpectedErrorText("formview frmEditBatch", error));
  }
}

// The batch run dialog in its Editing state with the cases the Add... picker offers, in name order.
void ShowBatchRun(formview::FormContext& context, const std::string&) {
  try {
    dao::Database& db = context.Db();
    std::vector<std::string> cases;
    for (dao::Recordset rows = db.OpenSnapshot(
             "SELECT CaseName FROM tblCases WHERE StateOfWorld Is Null OR StateOfWorld = '01' ORDER BY CaseName");
         !rows.Eof(); rows.MoveNext())
      cases.push_back(rows.Get(0).ToText());
    std::vector<runs::BatchCaseEntry>& list = context.services.RunWatcher().State().BatchCases;
    runs::cmdRemoveAllCases_Click(context.model, list);
    runs::AddCasesToBatchList(context.services.Prompt(), context.model, list, context.settings, cases, std::nullopt);
    context.services.CaseDialogs().ShowBatchRun();
  } catch (const std::exception& error) {
    core::ShowWarning(context.services.Prompt(), core::UnexpectedErrorText("formview frmBatchRun", error));
  }
}

void ShowCase(formview::FormContext& context, const std::string& argument) {
  frmCase dialog(context.services, [&context]() -> database::OpenModel& { return context.model; },
                 context.settings.Options, context.settings.Family);
  dialog.BeforeShow(argument.empty() ? scenarios::CaseDialogMode::New : scenarios::CaseDialogMode::Edit, argument);
  dialog.Show();
}

[[maybe_unused]] const bool caseFormsRegistered = formview::RegisterForms({
    {"frmModelVariantSpec", "the case of the run dialog (default POLICY_RUN), or _DEFAULT for the database's defaults",
     ShowModelVariantSpec},
    {"frmManageBatchesOfRuns", "none: two batches of the database's cases are stored first", ShowManageBatchesOfRuns},
    {"frmCase", "the case to edit (POLICY_RUN in the demonstration model), or none for a new case", ShowCase},
    {"frmEditBatch", "the stored batch to edit (default ALL_CASES, one of the two stored first)", ShowEditBatch},
    {"frmBatchRun", "none: the database's cases are listed", ShowBatchRun},
});

}  // namespace
