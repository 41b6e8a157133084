/*
 * Adds, renames and deletes operator parameters, keeping the two definition tables, the map table
 * and, on a rename, the data rows in step. The dialog is passed in as a callback that fills an
 * OperatorParamProperties, and the writers below turn that struct into rows. Definitions are
 * written before the map row, because the map row hangs on tblParamOperatorParams through a
 * cascading relation. Several statements make up one change, so the caller's transaction is what
 * keeps a failure halfway from leaving part of it behind.
 */
#include "library/operator_parameter_definitions.h"

#include <string_view>

#include "core/error_text.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"

namespace modOperatorParameter {

namespace {

// The order matters to the add, delete and rename loops: the map row is tied to
// tblParamOperatorParams, so that table goes first.
constexpr const char* kDefinitionTables[] = {"tblParamOperatorParams", "tblParamData"};

// An unset default becomes Null, while a default of 0 is a set value and is stored as 0.
dao::Value DefaultOf(const std::optional<double>& value) { return value ? dao::Value(*value) : dao::Value::Null(); }

// Every field of a new definition row; the fields not set keep the table's defaults.
void SetNewDefinition(dao::Recordset& row, const OperatorParamProperties& properties) {
  row.Set("Parameter", dao::Value(properties.ShortName));
  row.Set("Description", dao::Value(properties.Description));
  row.Set("Decimals", dao::Value(properties.DecimalPlaces));
  row.Set("Default", DefaultOf(properties.DefaultValue));
  row.Set("IEOptCodeDefault", dao::Value(properties.IEOptcodeDefault));
  row.Set("TID", dao::Value(properties.TID));
  for (const char* unit : {"UnitCompNum", "UnitCompDen"}) row.Set(unit, dao::Value("-"));
  for (const char* position : {"UnitItemPosNum", "UnitItemPosDen"}) row.Set(position, dao::Value(0));
  // The six components get numbered columns, Component1 to Component6 and so on, all with the same
  // neutral entries.
  for (int k = 1; k <= 6; ++k) {
    const std::string n = std::to_string(k);
    row.Set("Component" + n, dao::Value("X"));
    row.Set("GroupFlags" + n, dao::Value(1));
    row.Set("GroupFlagsExcl" + n, dao::Value(0));
    row.Set("GroupFlagsComp" + n, dao::Value(0));
    row.Set("Cluster" + n, dao::Value(0));
  }
  row.Set("Compulsory", dao::Value(false));
  row.Set("GAMSArgs", dao::Value::Null());
  // This flag puts the definition in the operator-parameter set; the units, components and
  // clusters above do not depend on the dialog.
  row.Set("GroupFlags", dao::Value(kOperatorParameterSetFlag));
  row.Set("GroupFlagsExcl", dao::Value(0));
  row.Set("Bound", dao::Value(false));
}

// The definition row found under the previous name (always empty for a new operator parameter)
// takes the new name and description; without one, a new row is added.
void WriteNewDefinition(dao::Database& db, std::string_view table, const std::string& previousName,
                        const OperatorParamProperties& properties) {
  dao::Recordset row =
      db.OpenDynaset("SELECT * FROM " + std::string(table) + " WHERE (Parameter = ?)", {dao::Value(previousName)});
  if (row.Eof()) {
    row.AddNew();
    SetNewDefinition(row, properties);
  } else {
    // A row that is already there keeps its decimals, default, option code and flags; just the two
    // texts change.
    row.Edit();
    row.Set("Parameter", dao::Value(properties.ShortName));
    row.Set("Description", dao::Value(properties.Description));
  }
  row.Update();
}

void SetMapRow(dao::Recordset& row, const OperatorParamProperties& properties) {
  row.Set("OperatorParameter", dao::Value(properties.ShortName));
  row.Set("Parameter", dao::Value(properties.MarkalParameter));
  row.Set("OperatorType", dao::Value(properties.OperatorType));
  row.Set("TID", dao::Value(properties.TID));
  row.Set("Component", dao::Value("T"));
  row.Set("TechFilter", dao::Value(properties.TechFilter));
}

void WarnMissing(ui::Prompt& prompt, const std::string& oldName, std::string_view table) {
  core::ShowWarning(prompt, "Unable to find Operator Parameter '" + oldName + "' in " + std::string(table) + "!");
}

}  // namespace

bool NewOperatorParameter(dao::Database& db, const OperatorParamDialog& dialog, std::string& name) {
  OperatorParamProperties properties;
  properties.FormCaption = "New Operator Parameter";
  properties.LabelTitle = "Specify Name, Description, Operator and other attributes for the New Operator Parameter";
  properties.DecimalPlaces = 4;
  properties.DefaultValue = 1;
  properties.IEOptcodeDefault = "0";
  properties.Compulsory = false;
  // An empty callback counts as a cancelled dialog, and nothing has been written at this point.
  if (!dialog || !dialog(properties)) return false;

  const std::string previousName;
  if (properties.ShortName != previousName)
    for (const char* table : kDefinitionTables) WriteNewDefinition(db, table, previousName, properties);
  dao::Recordset map = db.OpenDynaset("SELECT * FROM tblMapOperatorParamsToTIMESParams WHERE (OperatorParameter = ?)",
                                      {dao::Value(properties.ShortName)});
  // A map row left under this name is overwritten, so the name does not end up with two.
  if (map.Eof())
    map.AddNew();
  else
    map.Edit();
  SetMapRow(map, properties);
  map.Update();
  // Set last, so an exception from a write above leaves the caller's name as it was.
  name = properties.ShortName;
  return true;
}

void DeleteOperatorParameter(dao::Database& db, const std::string& name) {
  for (const char* table : kDefinitionTables)
    db.Execute("DELETE FROM " + std::string(table) + " WHERE (Parameter = ?)", {dao::Value(name)});
}

void WriteEditedOperatorParameter(ui::Prompt& prompt, dao::Database& db, const std::string& oldName,
                                  const OperatorParamProperties& properties) {
  // The comparison is case-sensitive, so changing "opa" to "OPA" goes through the rename as well.
  if (properties.ShortName != oldName) {
    for (const char* table : kDefinitionTables) {
      const long long changed = db.Execute(
          "UPDATE " + std::string(table) +
              " SET Parameter = ?, Description = ?, Decimals = ?, [Default] = ?, IEOptCodeDefault = ?, TID = ? "
              "WHERE Parameter = ?",
          {dao::Value(properties.ShortName), dao::Value(properties.Description), dao::Value(properties.DecimalPlaces),
           DefaultOf(properties.DefaultValue), dao::Value(properties.IEOptcodeDefault), dao::Value(properties.TID),
           dao::Value(oldName)});
      // A definition missing from one table gives a warning but does not stop the other table or
      // the data rows from being renamed.
      if (changed == 0) WarnMissing(prompt, oldName, table);
    }
    // Data rows refer to their parameter by name and would be left under the old one. A parameter
    // without data changes no rows here, which is no reason for a warning.
    for (const char* data : {"tblTDATA", "tblTIDDATA"})
      db.Execute("UPDATE " + std::string(data) + " SET Parameter = ? WHERE Parameter = ?",
                 {dao::Value(properties.ShortName), dao::Value(oldName)});
  }
  // Looked up under the new name even after a rename, because the cascade from
  // tblParamOperatorParams has already moved the map row there.
  dao::Recordset map = db.OpenDynaset("SELECT * FROM tblMapOperatorParamsToTIMESParams WHERE (OperatorParameter = ?)",
                                      {dao::Value(properties.ShortName)});
  if (map.Eof()) {
    WarnMissing(prompt, oldName, "tblMapOperatorParamsToTIMESParams");
    return;
  }
  map.Edit();
  SetMapRow(map, properties);
  map.Update();
}

}  // namespace modOperatorParameter
