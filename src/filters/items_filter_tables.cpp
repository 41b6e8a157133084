#include "filters/items_filter_tables.h"

#include <exception>
#include <string>

#include "core/error_text.h"
#include "core/program_state.h"
#include "core/table_definitions.h"
#include "platform/prompt/prompt.h"

namespace modItemsFilterManagement {

namespace {

void ReportFailure(const char* procedure, const std::exception& error) {
  core::ShowWarning(core::UnexpectedErrorText(std::string("modItemsFilterManagement::") + procedure, error,
                                              core::ContactNote::OwnLine));
}

dao::TableDef ItemsFilterApplyTable() {
  const core::ProgramState& state = core::State();
  dao::TableDef table;
  table.name = "tblItemsFilterApplyTemp";
  table.fields = {
      core::TextField("Component", 1, true),     core::TextField("ScenarioOrCaseName", state.ScenarioNameWidth, true),
      core::TextField("Region", 10, true),       core::TextField("Item", state.ItemNameWidth, true),
      core::TextField("Description", 100, true), core::YesNoField("IsLibraryTechnology", true),
      core::LongField("GroupFlags", true)};
  table.indexes = {core::PrimaryKeyOn({"ScenarioOrCaseName", "Region", "Item"})};
  return table;
}

dao::TableDef CommoditiesTable(const char* name) {
  const core::ProgramState& state = core::State();
  dao::TableDef table;
  table.name = name;
  table.fields = {core::TextField("Region", 10, false),
                  core::TextField("Item1", state.ItemNameWidth, false),
                  core::TextField("Item2", state.ItemNameWidth, false),
                  core::TextField("ScenarioName", state.ScenarioNameWidth, false),
                  core::TextField("Description2", 100, true),
                  core::LongField("GroupFlags2", true)};
  for (const char* indexed : {"Description2", "GroupFlags2"}) table.indexes.push_back({indexed, {indexed}});
  return table;
}

dao::TableDef RulesTable(std::string_view name) {
  const int itemWidth = core::State().ItemNameWidth;
  dao::TableDef table;
  table.name = std::string(name);
  table.fields = {core::TextField("Region", 10, true), core::TextField("TechFilter", itemWidth, true),
                  core::TextField("Technology", itemWidth, true)};
  table.indexes = {core::PrimaryKeyOn({"Region", "TechFilter", "Technology"})};
  return table;
}

}  // namespace

void AddTblItemsFilterApplyTempToDatabase() {
  try {
    core::CreateTableIfMissing(core::ModelDatabase(), ItemsFilterApplyTable());
  } catch (const std::exception& error) {
    ReportFailure("AddTblItemsFilterApplyTempToDatabase", error);
  }
}

void Replace_ALLTECHby_ALLPROC() {
  try {
    dao::Database& database = core::ModelDatabase();
    const bool present = database.Scalar("SELECT count(*) FROM tblITEMS WHERE Item = '_ALLTECH'").LongOr(0) +
                             database.Scalar("SELECT count(*) FROM tblItemsFilters WHERE Item = '_ALLTECH'").LongOr(0) >
                         0;
    if (!present) return;
    dao::TransactionGuard transaction(database);
    database.Execute("UPDATE tblITEMS SET Item = '_ALLPROC', Description = 'All Processes' WHERE Item = '_ALLTECH'");
    database.Execute(
        "UPDATE tblItemsFilters SET Item = '_ALLPROC', Description = 'All Processes' WHERE Item = '_ALLTECH'");
    database.Execute("UPDATE tblItemsFiltersCells SET Item = '_ALLPROC' WHERE Item = '_ALLTECH'");
    database.Execute("UPDATE tblTDATA SET Item3 = '_ALLPROC' WHERE Item3 = '_ALLTECH'");
    transaction.Commit();
  } catch (const std::exception& error) {
    ReportFailure("Replace_ALLTECHby_ALLPROC", error);
  }
}

bool UpdateDatabaseForEnhancedProcessItemsFilters() {
  try {
    dao::Database& database = core::ModelDatabase();
    if (database.FieldExists("tblInputCommoditiesTemp", "Description2")) return true;
    dao::TransactionGuard transaction(database);
    for (const char* name : {"tblInputCommoditiesTemp", "tblOutputCommoditiesTemp"}) {
      if (database.TableExists(name)) database.DropTable(name);
      database.CreateTable(CommoditiesTable(name));
    }
    transaction.Commit();
  } catch (const std::exception& error) {
    ReportFailure("UpdateDatabaseForEnhancedProcessItemsFilters", error);
    return false;
  }
  ui::CurrentPrompt().Say("This ZORVEL database has been updated to have enhanced Process Items Filter facilities.",
                          ui::Buttons::OK, ui::Icon::Information);
  return true;
}

void CreateTblRulesTempXXXIfNotExist(std::string_view table, bool& success, std::string& message) {
  try {
    core::CreateTableIfMissing(core::ModelDatabase(), RulesTable(table));
    success = true;
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    success = false;
    message = "Unexpected error in basGlob::CreateTblRulesTempXXXIfNotExist - Error No. " +
              std::to_string(info.number) + "  " + info.description + " Please contact Veltrane!";
  }
}

}  // namespace modItemsFilterManagement
