// The library dialogs that formview shows, on the open database given the library-region
// facilities: the library check dialog, "check" (default) after a test run on the children planted
// with their problems, "refresh" in its refresh set-up, "refresh-run" after a whole refresh of the
// children that REGION1's items of the refreshed components and their BASE rows, copied into
// _LIBRARY as parents, give REGION1 and REGION2, "before" in its set-up before linking and
// updating, after its run, the database linked to a library made for it; the operator-parameter
// dialog for a new operator parameter (default) or, with "edit", for one made first.

#include <QTimer>

#include <stdexcept>
#include <string>
#include <vector>

#include "formview/form_registry.h"
#include "formview/library_children.h"
#include "formview/linked_library.h"
#include "library/library_dialogs.h"
#include "library/forms/frm_check_library.h"
#include "library/forms/frm_operator_param.h"
#include "library/library_check.h"
#include "library/operator_param_form.h"
#include "library/operator_parameter_definitions.h"
#include "library/region_facilities.h"
#include "platform/dao/database.h"
#include "platform/dao/sql_text.h"
#include "platform/prompt/scripted_prompt.h"
#include "services/services.h"

namespace {

// Copies the rows of REGION1 that `where` selects into _LIBRARY, skipping those it holds already.
void CopyIntoLibraryRegion(dao::Database& db, const std::string& table, const std::string& where) {
  std::string columns, values;
  for (const dao::FieldDef& field : db.GetTableDef(table).fields) {
    columns += (columns.empty() ? "" : ", ") + dao::QuoteIdent(field.name);
    values += (values.empty() ? "" : ", ") + (field.name == "Region" ? "'_LIBRARY'" : dao::QuoteIdent(field.name));
  }
  db.Execute("INSERT INTO " + table + " (" + columns + ") SELECT " + values + " FROM " + table +
                 " WHERE Region = 'REGION1' AND " + where,
             {}, dao::ExecOption::NoFail);
}

// REGION1's time slices, commodities, commodity groups, processes and user constraints become
// parents in _LIBRARY, with their BASE rows; their namesakes in the local regions become children.
void GiveChildren(dao::Database& db) {
  dao::TransactionGuard transaction(db);
  db.Execute(
      "CREATE TEMP TABLE Parents AS SELECT Item FROM tblITEMS WHERE Region = 'REGION1' "
      "AND Component IN ('W', 'E', 'D', 'T', 'C') AND Item NOT IN (SELECT Item FROM tblITEMS WHERE Region = "
      "'_LIBRARY')");
  const std::string items = "(SELECT Item FROM temp.Parents)";
  CopyIntoLibraryRegion(db, "tblITEMS", "Item IN " + items);
  CopyIntoLibraryRegion(db, "tblSETS", "ScenarioName = 'BASE' AND Item IN " + items);
  for (const char* data : {"tblTDATA", "tblTIDDATA"})
    CopyIntoLibraryRegion(db, data, "ScenarioName = 'BASE' AND Region2 = '-'");
  db.Execute("UPDATE tblITEMS SET IsLibraryTechnology = 1 WHERE Region IN ('REGION1', 'REGION2') AND Item IN " + items);
  db.Execute("DROP TABLE temp.Parents");
  transaction.Commit();
}

// Shows the dialog; for a check, runs the tests once it is on the screen, declining the log; for a
// refresh run, refreshes without repair, taking the success message and declining the log. The
// set-up before an update runs its tests itself as it shows. The scripted answers are the prompt
// of the tool's services and of the check while they are given.
class FormviewCheckWindow : public library::LibraryDialogs {
 public:
  FormviewCheckWindow(services::Services& services, bool run, bool refresh)
      : services_(services), run_(run), refresh_(refresh) {}
  void ShowLibraryEditor(library::LibraryEditor&) override {
    throw std::logic_error("formview shows the library editor as frmEditLibTechParams");
  }
  void ShowCheckLibrary(library::LibraryCheck& check) override {
    frmCheckLibrary dialog(check);
    if (check.m_bCheckBeforeUpdate) {
      // A warning that the tool's work folder could not take the log may come before the question.
      ui::ScriptedPrompt declineLog;
      const services::ScopedMember answering(services_.prompt, declineLog);
      const services::ScopedMember answeringCheck(check.subject.prompt, declineLog);
      declineLog.Press(ui::Answer::No).Press(ui::Answer::No);
      dialog.exec();
      return;
    }
    if (run_)
      QTimer::singleShot(100, &dialog, [&check, &dialog, &services = services_, refresh = refresh_] {
        ui::ScriptedPrompt answers;
        const services::ScopedMember answering(services.prompt, answers);
        const services::ScopedMember answeringCheck(check.subject.prompt, answers);
        if (refresh) {
          check.controls.autoRepairAndCompact.checked = false;
          answers.Press(ui::Answer::OK);
        }
        answers.Press(ui::Answer::No);
        check.cmdUpdate_Click();
        dialog.Sync();
      });
    dialog.exec();
  }

 private:
  services::Services& services_;
  bool run_;
  bool refresh_;
};

void ShowCheckLibrary(formview::FormContext& context, const std::string& argument) {
  modLibraryUtils::UpdateTablesForLibraryRegionFacilities(context.services.Prompt(), context.model,
                                                          core::IsTimesFamily(context.settings.Family));
  const bool refresh = argument == "refresh" || argument == "refresh-run";
  if (argument == "refresh-run") GiveChildren(context.Db());
  if (argument.empty() || argument == "check") formview::PlantLibraryChildren(context.services.Prompt(), context.Db());
  FormviewCheckWindow window(context.services, argument != "refresh", refresh);
  formview::LinkedLibrary linked;
  if (argument == "before" && !linked.Link(context)) return;
  library::LibraryCheck& check = window.Check();
  const library::CheckSubject subject{.model = [&context] { return &context.model; },
                                      .workFolder = context.settings.WorkFolder,
                                      .textEditor = context.settings.TextEditorPath,
                                      .launcher = context.services.launcher,
                                      .dialogs = &window,
                                      .prompt = &context.services.Prompt()};
  if (argument == "before")
    check.CheckBeforeUpdate(subject, false);
  else if (refresh)
    check.UpdateOnly(subject, false);
  else
    check.CheckNormally(subject);
}

void ShowOperatorParam(formview::FormContext& context, const std::string& argument) {
  modLibraryUtils::UpdateTablesForLibraryRegionFacilities(context.services.Prompt(), context.model,
                                                          core::IsTimesFamily(context.settings.Family));
  const auto showDialog = [&context](modOperatorParameter::OperatorParamProperties& properties) {
    // Edit Data: every box can be changed.
    return library::ShowOperatorParamDialog(context.services.Prompt(), context.services.FilterDialogs(), context.model,
                                            context.selection, 1, properties, {});
  };
  dao::Database& db = context.Db();
  std::string name;
  if (argument != "edit") {
    modOperatorParameter::NewOperatorParameter(db, showDialog, name);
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
  showDialog(properties);
}

[[maybe_unused]] const bool libraryFormsRegistered = formview::RegisterForms({
    {"frmCheckLibrary",
     "\"check\" (default: after a test run on planted children), \"refresh\", \"refresh-run\" (after a refresh of "
     "children made of REGION1's items) or \"before\" (linked to a library made for it), on the database given the "
     "facilities",
     ShowCheckLibrary},
    {"frmOperatorParam", "\"new\" (default) or \"edit\" (an operator parameter made first), on the database given the facilities",
     ShowOperatorParam},
});

}  // namespace
