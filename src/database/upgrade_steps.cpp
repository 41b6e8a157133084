#include "database/upgrade_steps.h"

#include "database/cases_restructure.h"
#include "database/current_model.h"
#include "database/schema_queries.h"
#include "database/schema_steps.h"
#include "database/set_group_upgrade.h"
#include "database/system_rows.h"
#include "database/table_copy.h"
#include "database/template_rows.h"

namespace modDatabase {

namespace {

bool RestructureCases() {
  bool restructured = false;
  if (!RestructureTblCases1(restructured)) return false;
  return !restructured || (RestructureTblCases2() && QuickUpdateFieldsInTblCases());
}

// Creates the table from the template's definition when the model database lacks it.
bool CopyTemplateTableWhenMissing(const char* table) {
  dao::Database& model = database::ModelDatabase();
  return basGlob::TableExists(model, table) || CopyDBTable(*database::Model().TemplateDatabase, table, model, table);
}

bool AddParamDataFields() {
  return AddNewTextFieldToTable("tblParamData", "LIMorBD", 4, false, true) &&
         AddNewTextFieldToTable("tblParamData", "IEOptCodeDefault", 4, false, true) &&
         AddNewTextFieldToTable("tblParamData", "INOUT", 4, false, true) &&
         AddNewBooleanYesNoFieldToTable("tblParamData", "IOinName", true, false);
}

bool UpdateVariantTables() {
  return CopyTemplateTableWhenMissing("tblSingleVariants") &&
         UpdateTable("tblSingleVariants", {"VariantName", "VariantNo"}) &&
         CopyTemplateTableWhenMissing("tblUnsupportedVariantCombinations") &&
         UpdateTable("tblUnsupportedVariantCombinations", {"VariantName1", "VariantName2"});
}

bool CreateTopologyWorkTables() {
  return CopyTemplateTableWhenMissing("tblProcessesTemp") &&
         CopyTemplateTableWhenMissing("tblProcessIOCommOrPCGTemp") &&
         CopyTemplateTableWhenMissing("tblProcessTrueCGTemp");
}

// The template's set rows replace the database's. A database made before the sets had their second
// names (tblGroups without NewGroup) is given them first, with the set names of its filters
// converted, so that its table has the template's layout.
bool ReplaceSetRows() {
  return modNewGroupInTblGroups::UpdateTblGroupsIfNeeded() && DeleteExistingRowsCopyTemplateRows("tblGroups");
}

}  // namespace

bool RunUpgradeSteps() {
  return DeleteTable("tblModelVariants") && RestructureCases() && AddParamDataFields() &&
         AddIndexToField("tblSets", "Item") && UpdateTable("tblComponents", {"Component"}) &&
         UpdateTable("tblClusters", {"ClusterNo"}) && ReplaceSetRows() &&
         UpdateTable("tblCreateItem", {"Component", "FlagsSelected"}) &&
         UpdateTable("tblParamData", {"Parameter"}, {30, 30}) &&
         UpdateTable("tblParamResults", {"Parameter"}, {24, 24}) &&
         UpdateTable("tblGAMSTOZORVEL", {"GamsParam"}, {1, 1}) && UpdateTable("tblItems", {"Region", "Item"}, {1, 2}) &&
         UpdateTable("tblSets", {"ScenarioName", "Region", "Item"}, {0, 2}) &&
         UpdateTableSetsGroupFlagsPredefinedCommTypeGroups() && UpdateVariantTables() && CreateTopologyWorkTables() &&
         AddNewRowsToTblUniversal();
}

}  // namespace modDatabase
