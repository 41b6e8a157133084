// The items filter dialogs that formview shows: the list of the database's process filters as the
// process tab's "Named Filter..." opens it, and the editor on one filter as the list's "Edit..."
// opens it (the database's first filter without an argument), the resolve dialog of a rule-based
// constraint as the constraint tab's popup opens it, with Resolve pressed as it shows, and the
// dialogs of the items filter file, the import's over a file of the database's filters that its
// filler exports first.

#include <QTimer>

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/settings.h"
#include "database/grid_column_widths.h"
#include "exchange/scenario_file_dialogs.h"
#include "filters/file/items_filter_file.h"
#include "filters/filter_dialogs.h"
#include "filters/forms/frm_items_filter.h"
#include "filters/forms/frm_resolve_rule_based_constraint.h"
#include "formview/form_registry.h"
#include "platform/dao/recordset.h"

namespace {

void ShowItemsFilterManagement(formview::FormContext& context, const std::string& argument) {
  context.services.FilterDialogs().ShowItemsFilterManagement(
      argument.empty() ? context.selection.CurrentNamedFilterName() : argument, "T");
}

void ShowItemsFilter(formview::FormContext& context, const std::string& argument) {
  dao::Reader filter = context.Db().OpenReader(
      "SELECT Item, Description FROM tblItemsFilters WHERE Region = '-' AND (Item = ? OR ? = '') ORDER BY Item",
      {dao::Value(argument), dao::Value(argument)});
  if (!filter.Next()) return;
  frmItemsFilter dialog(context.services.Prompt(), context.settings.Options.SpreadTextTipDelay);
  dialog.SetupAndShow(context.model, core::IsTimesFamily(context.settings.Family),
                      filters::ItemsFilterDialogMode::Edit, filter.Get(0).TextOr(), filter.Get(1).TextOr(), "");
}

// The constraint in its first region, with every scenario of the database selected but the
// program's own ("_TMPSCEN").
void ShowResolveRuleBasedConstraint(formview::FormContext& context, const std::string& argument) {
  dao::Database& db = context.Db();
  // Without an argument, the first constraint that has a rule.
  dao::Reader constraint = db.OpenReader(
      "SELECT i.Item, i.Region FROM tblITEMS i WHERE i.Component = 'C' AND (i.Item = ? OR (? = '' AND EXISTS "
      "(SELECT 1 FROM tblTDATA t WHERE t.Parameter LIKE 'UCRULE_*' AND t.Item1 = i.Item AND t.Region = i.Region))) "
      "ORDER BY i.Item, i.Region",
      {dao::Value(argument), dao::Value(argument)});
  if (!constraint.Next()) {
    std::cerr << "formview: "
              << (argument.empty() ? "the database holds no rule-based constraint" : "no constraint " + argument) << "\n";
    return;
  }
  const std::string item = constraint.Get(0).ToText();
  std::vector<std::string> selected = context.selection.SelectedScenarioNames();
  for (dao::Reader scenario = db.OpenReader("SELECT ScenarioName FROM tblScenarios ORDER BY ScenarioName");
       scenario.Next();)
    if (const std::string name = scenario.Get(0).ToText(); !name.empty() && name[0] != '_') selected.push_back(name);
  context.selection.SetSelectedScenarioNames(std::move(selected));
  ListUtils::LoadGridColumnWidths(context.settings.gdColWidths, &context.model, 1);
  frmResolveRuleBasedConstraint dialog(context.services, context.model, context.settings);
  dialog.SetItemSelected(item);
  dialog.SetRegionSelected(constraint.Get(1).ToText());
  dialog.BeforeShow(context.selection.SelectedScenarioNames());
  QTimer::singleShot(0, &dialog, [&dialog] { dialog.cmdResolve_Click(); });
  dialog.exec();
}

void ShowExportItemsFilters(formview::FormContext& context, const std::string&) {
  context.services.FilterDialogs().ShowExportItemsFilters();
}

// The file goes into the work folder of the program root, where the import dialog lists it.
void ShowImportItemsFilters(formview::FormContext& context, const std::string&) {
  std::error_code ignored;
  std::filesystem::create_directories(exchange::WorkFolderPath(context.settings), ignored);
  modItemsFilterManagement::ExportTechFilters(context.services.Prompt(), context.Db(),
                                              exchange::WorkFolderPath(context.settings) + "/demofilters.fil");
  context.services.FilterDialogs().ShowImportItemsFilters();
}

[[maybe_unused]] const bool filterFormsRegistered = formview::RegisterForms({
    {"frmItemsFilterManagement", "the filter to select (default the process tab's current one)",
     ShowItemsFilterManagement},
    {"frmItemsFilter", "the filter to edit (default the database's first)", ShowItemsFilter},
    {"frmResolveRuleBasedConstraint",
     "the rule-based constraint to resolve, in its first region (default the first that has a rule)",
     ShowResolveRuleBasedConstraint},
    {"frmExpTechItemsFilters", "none", ShowExportItemsFilters},
    {"frmImpTechItemsFilters", "none: the database's filters exported first", ShowImportItemsFilters},
});

}  // namespace
