/*
 * Names, defines and creates the work tables that the fill in ListUtils writes to. Creation goes
 * from a pair of flags to a table name, from there to a definition sized by the open model, and
 * then to one transaction for that table. The fill builds its table name with the same function
 * and does nothing when the table is missing, so creation has to come first.
 */
#include "diagram/env_ent_tables.h"

#include <exception>
#include <string>

#include "core/error_text.h"
#include "core/table_definitions.h"
#include "database/schema_queries.h"

namespace modEnv_EntUtils {

namespace {

// These must match field names defined in EnvEntTable, since both the primary key and the
// single-field indexes are built from them.
const std::vector<std::string> kKeyFields = {"Region", "Region2", "Item1", "Item2",        "Item3",
                                             "Item4",  "Item5",   "Item6", "ScenarioName", "Parameter"};

dao::TableDef EnvEntTable(const database::OpenModel& state, const std::string& name) {
  dao::TableDef table;
  table.name = name;
  table.fields = {core::TextField("Region", 10, true), core::TextField("Region2", 10, true)};
  for (int i = 1; i <= 6; ++i)
    table.fields.push_back(core::TextField("Item" + std::to_string(i), state.ItemNameWidth, true));
  table.fields.push_back(core::TextField("ScenarioName", state.ScenarioNameWidth, true));
  table.fields.push_back(core::TextField("Parameter", 20, true));
  // The fill's insert leaves this column out, so the rows it writes take the default "N".
  dao::FieldDef libraryOperator = core::TextField("LibraryOperator", 1, true);
  libraryOperator.defaultValue = dao::Value("N");
  table.fields.push_back(libraryOperator);
  table.fields.push_back(core::YesNoField("HasComment", false));
  // The fill names its value columns from this same list, so its insert fits a table built here.
  for (const std::string& column : state.Periods.PeriodColumnNames) {
    dao::FieldDef year;
    year.name = column;
    year.type = dao::FieldType::Double;
    table.fields.push_back(year);
  }
  table.indexes = {core::PrimaryKeyOn(kKeyFields)};
  // The compound key serves lookups that start with Region; a condition on a later field alone,
  // such as Item3, needs an index of its own.
  for (const std::string& field : kKeyFields) table.indexes.push_back({.name = field, .fields = {field}});
  return table;
}

}  // namespace

// For example, detailed true and input false give "tblTDataENV_ENTDetailedOutputTemp".
std::string TblTDataENV_ENTTempName(bool detailed, bool input) {
  return std::string("tblTDataENV_ENT") + (detailed ? "Detailed" : "Summary") + (input ? "Input" : "Output") + "Temp";
}

void CreateTblTDataENV_ENTTemp(ui::Prompt& prompt, const database::OpenModel& model, bool detailed, bool input) {
  dao::Database& database = database::DatabaseOf(model);
  const std::string name = TblTDataENV_ENTTempName(detailed, input);
  if (basGlob::TableExists(database, name)) return;
  try {
    // Declared inside the try block, the guard is destroyed before the handler shows its warning.
    dao::TransactionGuard transaction(database);
    database.CreateTable(EnvEntTable(model, name));
    transaction.Commit();
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt, "Error in modEnv_EntUtils::CreateTblTDataENV_ENTTemp - Error No. " +
                                  std::to_string(info.number) + "  " + info.description + "Please contact Veltrane!");
  }
}

void CreateAllTblTDataENV_ENTTemp(ui::Prompt& prompt, const database::OpenModel& model) {
  for (const bool detailed : {true, false})
    for (const bool input : {true, false}) CreateTblTDataENV_ENTTemp(prompt, model, detailed, input);
}

std::string DerivedEmissionsScenario(const scenarios::Selection& selection) {
  // An empty name stands for no editable scenario.
  const std::string& editable = selection.EditScenarioName();
  return editable.empty() ? "BASE" : editable;
}

}  // namespace modEnv_EntUtils
