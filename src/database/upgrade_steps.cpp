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

bool RestructureCases(dao::Database& db) {
  bool restructured = false;
  if (!RestructureTblCases1(db, restructured)) return false;
  return !restructured || (RestructureTblCases2(db) && QuickUpdateFieldsInTblCases(db));
}

// Creates the table from the template's definition when the model database lacks it.
bool CopyTemplateTableWhenMissing(database::OpenModel& model, const char* table) {
  dao::Database& db = database::DatabaseOf(model);
  return basGlob::TableExists(db, table) || CopyDBTable(*model.TemplateDatabase, table, db, table);
}

bool AddParamDataFields(dao::Database& db) {
  return AddNewTextFieldToTable(db, "tblParamData", "LIMorBD", 4, false, true) &&
         AddNewTextFieldToTable(db, "tblParamData", "IEOptCodeDefault", 4, false, true) &&
         AddNewTextFieldToTable(db, "tblParamData", "INOUT", 4, false, true) &&
         AddNewBooleanYesNoFieldToTable(db, "tblParamData", "IOinName", true, false);
}

bool UpdateVariantTables(database::OpenModel& model) {
  return CopyTemplateTableWhenMissing(model, "tblSingleVariants") &&
         UpdateTable(model, "tblSingleVariants", {"VariantName", "VariantNo"}) &&
         CopyTemplateTableWhenMissing(model, "tblUnsupportedVariantCombinations") &&
         UpdateTable(model, "tblUnsupportedVariantCombinations", {"VariantName1", "VariantName2"});
}

bool CreateTopologyWorkTables(database::OpenModel& model) {
  return CopyTemplateTableWhenMissing(model, "tblProcessesTemp") &&
         CopyTemplateTableWhenMissing(model, "tblProcessIOCommOrPCGTemp") &&
         CopyTemplateTableWhenMissing(model, "tblProcessTrueCGTemp");
}

// The template's set rows replace the database's. A database made before the sets had their second
// names (tblGroups without NewGroup) is given them first, with the set names of its filters
// converted, so that its table has the template's layout.
bool ReplaceSetRows(database::OpenModel& model) {
  return modNewGroupInTblGroups::UpdateTblGroupsIfNeeded(database::DatabaseOf(model)) &&
         DeleteExistingRowsCopyTemplateRows(model, "tblGroups");
}

}  // namespace

bool RunUpgradeSteps(database::OpenModel& model) {
  dao::Database& db = database::DatabaseOf(model);
  return DeleteTable(db, "tblModelVariants") && RestructureCases(db) && AddParamDataFields(db) &&
         AddIndexToField(db, "tblSets", "Item") && UpdateTable(model, "tblComponents", {"Component"}) &&
         UpdateTable(model, "tblClusters", {"ClusterNo"}) && ReplaceSetRows(model) &&
         UpdateTable(model, "tblCreateItem", {"Component", "FlagsSelected"}) &&
         UpdateTable(model, "tblParamData", {"Parameter"}, {30, 30}) &&
         UpdateTable(model, "tblParamResults", {"Parameter"}, {24, 24}) &&
         UpdateTable(model, "tblGAMSTOZORVEL", {"GamsParam"}, {1, 1}) &&
         UpdateTable(model, "tblItems", {"Region", "Item"}, {1, 2}) &&
         UpdateTable(model, "tblSets", {"ScenarioName", "Region", "Item"}, {0, 2}) &&
         UpdateTableSetsGroupFlagsPredefinedCommTypeGroups(db) && UpdateVariantTables(model) &&
         CreateTopologyWorkTables(model) && AddNewRowsToTblUniversal(db);
}

}  // namespace modDatabase
