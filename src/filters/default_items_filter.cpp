#include "filters/default_items_filter.h"

#include <exception>

#include "core/error_text.h"
#include "core/program_state.h"

namespace modItemsFilterManagement {

namespace {

constexpr const char* kFilter = "_ALLPROC";
constexpr const char* kDescription = "All Processes";
constexpr int kItemsFilterSetFlag = 1;  // the set FILTER of component "1"

bool FilterCellExists(dao::Database& database) {
  dao::Recordset cells = database.OpenTable("tblItemsFiltersCells", "PrimaryKey");
  cells.Seek("=", {dao::Value("-"), dao::Value(kFilter), dao::Value(1), dao::Value(3)});
  return !cells.NoMatch();
}

}  // namespace

void AddDefaultTechItemsFiltersToDatabaseIfNotPresent() {
  try {
    dao::Database& database = core::ModelDatabase();
    if (FilterCellExists(database)) return;
    dao::TransactionGuard transaction(database);
    database.Execute(
        "INSERT INTO tblItemsFiltersCells (Region, Item, Row, Col, Included, Text) VALUES (?, ?, 1, 3, True, 'PRC')",
        {dao::Value("-"), dao::Value(kFilter)});
    database.Execute(
        "INSERT INTO tblItemsFilters (Region, Item, Component, Description) VALUES ('-', ?, '1', ?) "
        "ON CONFLICT (Region, Item) DO NOTHING",
        {dao::Value(kFilter), dao::Value(kDescription)});
    database.Execute(
        "INSERT INTO tblITEMS (Component, Region, Item, Description) SELECT '1', Region, ?, ? FROM tblRegions "
        "WHERE true ON CONFLICT (Region, Item) DO NOTHING",
        {dao::Value(kFilter), dao::Value(kDescription)});
    database.Execute(
        "INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) SELECT 'BASE', Region, ?, ? FROM tblRegions "
        "WHERE true ON CONFLICT (ScenarioName, Region, Item) DO NOTHING",
        {dao::Value(kFilter), dao::Value(kItemsFilterSetFlag)});
    transaction.Commit();
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(
        "Unexpected error in modItemsFilterManagement::AddDefaultTechItemsFiltersToDatabaseIfNotPresent - " +
        std::to_string(info.number) + " " + info.description);
  }
}

}  // namespace modItemsFilterManagement
