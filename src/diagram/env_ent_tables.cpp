#include "diagram/env_ent_tables.h"

#include <string>

#include "core/program_state.h"
#include "core/table_definitions.h"

namespace modEnv_EntUtils {

namespace {

dao::TableDef EnvEntTable(const char* name, const std::vector<dao::FieldDef>& yearColumns) {
  const core::ProgramState& state = core::State();
  dao::TableDef table;
  table.name = name;
  table.fields = {core::TextField("Region", 10, true), core::TextField("Region2", 10, true)};
  for (int i = 1; i <= 6; ++i)
    table.fields.push_back(core::TextField("Item" + std::to_string(i), state.ItemNameWidth, true));
  table.fields.push_back(core::TextField("ScenarioName", state.ScenarioNameWidth, true));
  table.fields.push_back(core::TextField("Parameter", 20, true));
  dao::FieldDef libraryOperator = core::TextField("LibraryOperator", 1, true);
  libraryOperator.defaultValue = dao::Value("N");
  table.fields.push_back(libraryOperator);
  table.fields.push_back(core::YesNoField("HasComment", false));
  table.fields.insert(table.fields.end(), yearColumns.begin(), yearColumns.end());
  table.indexes = {core::PrimaryKeyOn(
      {"Region", "Region2", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6", "ScenarioName", "Parameter"})};
  return table;
}

}  // namespace

void CreateAllTblTDataENV_ENTTemp() {
  dao::Database& database = core::ModelDatabase();
  std::vector<dao::FieldDef> yearColumns;
  for (const dao::FieldDef& field : database.GetTableDef("tblTDATA").fields)
    if (core::IsYearColumn(field.name)) yearColumns.push_back(field);
  for (const char* name : {"tblTDataENV_ENTDetailedInputTemp", "tblTDataENV_ENTDetailedOutputTemp",
                           "tblTDataENV_ENTSummaryInputTemp", "tblTDataENV_ENTSummaryOutputTemp"})
    core::CreateTableIfMissing(database, EnvEntTable(name, yearColumns));
}

}  // namespace modEnv_EntUtils

namespace ListUtils {

void FillTblTDataENV_ENTTempInputAndOutput(bool, const std::vector<std::string>&) {}

}  // namespace ListUtils
