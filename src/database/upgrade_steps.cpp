/*
 * Lists the schema and row changes that bring a model database up to the template's version.
 * RunUpgradeSteps joins them with &&, so they run from left to right and the first False skips the
 * rest; the helpers above it chain their own steps in the same way. Some steps work on the model
 * database alone, others also read the model's open template database. Nothing is undone here:
 * that is left to the transaction around the call.
 */
#include "database/upgrade_steps.h"

#include "database/cases_restructure.h"
#include "database/schema_queries.h"
#include "database/schema_steps.h"
#include "database/set_group_upgrade.h"
#include "database/system_rows.h"
#include "database/table_copy.h"
#include "database/template_rows.h"

namespace modDatabase {

namespace {

// Works in two stages: the first call reports through `restructured` whether it changed the table,
// and the follow-up steps depend on that.
bool RestructureCases(ui::Prompt& prompt, dao::Database& db) {
  bool restructured = false;
  if (!RestructureTblCases1(prompt, db, restructured)) return false;
  // With `restructured` false the result is True at once and the two later steps are skipped;
  // otherwise both must succeed.
  return !restructured || (RestructureTblCases2(prompt, db) && QuickUpdateFieldsInTblCases(prompt, db));
}

// Creates the table from the template's definition when the model database lacks it.
bool CopyTemplateTableWhenMissing(database::OpenModel& model, const char* table) {
  dao::Database& db = database::DatabaseOf(model);
  // A table that exists already is left as it is, and the copy is not tried, so this step can be
  // repeated without harm to its rows.
  return basGlob::TableExists(db, table) || CopyDBTable(*model.TemplateDatabase, table, db, table);
}

// Must stay ahead of the UpdateTable step for tblParamData in RunUpgradeSteps, so that the four
// fields are there when that step runs.
bool AddParamDataFields(ui::Prompt& prompt, dao::Database& db) {
  return AddNewTextFieldToTable(prompt, db, "tblParamData", "LIMorBD", 4, false, true) &&
         AddNewTextFieldToTable(prompt, db, "tblParamData", "IEOptCodeDefault", 4, false, true) &&
         AddNewTextFieldToTable(prompt, db, "tblParamData", "INOUT", 4, false, true) &&
         AddNewBooleanYesNoFieldToTable(prompt, db, "tblParamData", "IOinName", true, false);
}

bool UpdateVariantTables(ui::Prompt& prompt, database::OpenModel& model) {
  // Each table is created before its UpdateTable call, which would otherwise have no table to work
  // on in an older database.
  return CopyTemplateTableWhenMissing(model, "tblSingleVariants") &&
         UpdateTable(prompt, model, "tblSingleVariants", {"VariantName", "VariantNo"}) &&
         CopyTemplateTableWhenMissing(model, "tblUnsupportedVariantCombinations") &&
         UpdateTable(prompt, model, "tblUnsupportedVariantCombinations", {"VariantName1", "VariantName2"});
}

bool CreateTopologyWorkTables(database::OpenModel& model) {
  // Only the existence of the tables matters here, because the builders of the topology check
  // empty and refill them at each run.
  return CopyTemplateTableWhenMissing(model, "tblProcessesTemp") &&
         CopyTemplateTableWhenMissing(model, "tblProcessIOCommOrPCGTemp") &&
         CopyTemplateTableWhenMissing(model, "tblProcessTrueCGTemp");
}

// The template's set rows replace the database's. A database made before the sets had their second
// names (tblGroups without NewGroup) is given them first, with the set names of its filters
// converted, so that its table has the template's layout.
bool ReplaceSetRows(ui::Prompt& prompt, database::OpenModel& model) {
  // The conversion comes first because it works with the database's own set rows, which the second
  // call deletes. If it fails, the old rows are not deleted.
  return modNewGroupInTblGroups::UpdateTblGroupsIfNeeded(prompt, database::DatabaseOf(model)) &&
         DeleteExistingRowsCopyTemplateRows(prompt, model, "tblGroups");
}

}  // namespace

bool RunUpgradeSteps(ui::Prompt& prompt, database::OpenModel& model) {
  dao::Database& db = database::DatabaseOf(model);
  // The order carries dependencies: the new tblParamData fields and the tblSets index come before
  // the updates of those tables, and the set rows are replaced before the group flags are updated.
  // A new step belongs after those whose tables or fields it needs.
  return DeleteTable(prompt, db, "tblModelVariants") && RestructureCases(prompt, db) &&
         AddParamDataFields(prompt, db) && AddIndexToField(prompt, db, "tblSets", "Item") &&
         UpdateTable(prompt, model, "tblComponents", {"Component"}) &&
         UpdateTable(prompt, model, "tblClusters", {"ClusterNo"}) && ReplaceSetRows(prompt, model) &&
         UpdateTable(prompt, model, "tblCreateItem", {"Component", "FlagsSelected"}) &&
         UpdateTable(prompt, model, "tblParamData", {"Parameter"}, {30, 30}) &&
         UpdateTable(prompt, model, "tblParamResults", {"Parameter"}, {24, 24}) &&
         UpdateTable(prompt, model, "tblGAMSTOZORVEL", {"GamsParam"}, {1, 1}) &&
         UpdateTable(prompt, model, "tblItems", {"Region", "Item"}, {1, 2}) &&
         UpdateTable(prompt, model, "tblSets", {"ScenarioName", "Region", "Item"}, {0, 2}) &&
         UpdateTableSetsGroupFlagsPredefinedCommTypeGroups(prompt, db) && UpdateVariantTables(prompt, model) &&
         CreateTopologyWorkTables(model) && AddNewRowsToTblUniversal(prompt, db);
}

}  // namespace modDatabase
