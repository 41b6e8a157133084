/*
 * Adds the default process filter to a model database that lacks it. The filter's criteria cell
 * serves as the mark of its presence: when it exists, nothing else is checked or repaired.
 * Otherwise one transaction inserts the cell, has the condition texts built for the included and
 * excluded sides, and stores the definition, the items and their set memberships.
 */
#include "filters/default_items_filter.h"

#include <array>
#include <exception>
#include <string>

#include "filters/filter_failure.h"
#include "filters/items_filter_cells.h"
#include "platform/dao/recordset.h"

namespace modItemsFilterManagement {

namespace {

constexpr const char* kFilter = "_ALLPROC";
constexpr const char* kDescription = "All Processes";
constexpr int kItemsFilterSetFlag = 1;  // the set FILTER of component "1"

bool FilterCellExists(dao::Database& database) {
  dao::Recordset cells = database.OpenTable("tblItemsFiltersCells", "PrimaryKey");
  // The values follow the order of the table's primary key index: region, item, row, column,
  // included.
  cells.Seek("=", {dao::Value("-"), dao::Value(kFilter), dao::Value(1), dao::Value(3), dao::Value(true)});
  return !cells.NoMatch();
}

}  // namespace

void AddDefaultTechItemsFiltersToDatabaseIfNotPresent(ui::Prompt& prompt, dao::Database& database, bool newGroup) {
  try {
    if (!database.TableExists("tblItemsFiltersCells") || !database.TableExists("tblItemsFilters")) return;
    if (FilterCellExists(database)) return;
    // The guard undoes the work on each way out that does not reach Commit. That includes the
    // early return below, so the cell does not stay behind alone and a later call tries again.
    dao::TransactionGuard transaction(database);
    database.Execute(
        "INSERT INTO tblItemsFiltersCells (Region, Item, Row, Col, Included, Text) VALUES ('-', ?, 1, 3, True, 'PRC')",
        {dao::Value(kFilter)});
    std::array<std::string, 4> included, excluded;
    // The cell has to be inserted before this, as the texts are derived from the filter's cells.
    if (!modRatRule::BuildFilter1_To_Filter4(prompt, database, newGroup, "-", kFilter, true, included) ||
        !modRatRule::BuildFilter1_To_Filter4(prompt, database, newGroup, "-", kFilter, false, excluded))
      return;
    // The order must match the ten placeholders of the statement: name, description, four included
    // texts, four excluded texts.
    dao::Params values{dao::Value(kFilter), dao::Value(kDescription)};
    for (const auto* side : {&included, &excluded})
      for (const std::string& text : *side) values.emplace_back(text);
    // A definition row left without its cell is completed, not created again.
    database.Execute(
        "INSERT INTO tblItemsFilters (Region, Item, Component, Description, FilterFlags, ModifyDate, Comment, "
        "IncFilter1, IncFilter2, IncFilter3, IncFilter4, ExcFilter1, ExcFilter2, ExcFilter3, ExcFilter4) "
        "VALUES ('-', ?, '1', ?, 1, NOW(), '', ?, ?, ?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (Region, Item) DO UPDATE SET IncFilter1 = excluded.IncFilter1, IncFilter2 = excluded.IncFilter2, "
        "IncFilter3 = excluded.IncFilter3, IncFilter4 = excluded.IncFilter4, ExcFilter1 = excluded.ExcFilter1, "
        "ExcFilter2 = excluded.ExcFilter2, ExcFilter3 = excluded.ExcFilter3, ExcFilter4 = excluded.ExcFilter4",
        values);
    // Gives one item per row of tblRegions, and items already there stay unchanged. WHERE true
    // keeps ON CONFLICT from being parsed as a join condition of the SELECT.
    database.Execute(
        "INSERT INTO tblITEMS (Component, Region, Item, Description, IsLibraryTechnology) SELECT '1', Region, ?, ?, 0 "
        "FROM tblRegions WHERE true ON CONFLICT (Region, Item) DO NOTHING",
        {dao::Value(kFilter), dao::Value(kDescription)});
    database.Execute(
        "INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) SELECT 'BASE', Region, ?, ? FROM tblRegions "
        "WHERE true ON CONFLICT (ScenarioName, Region, Item) DO NOTHING",
        {dao::Value(kFilter), dao::Value(kItemsFilterSetFlag)});
    transaction.Commit();
  } catch (const std::exception& error) {
    // The guard was destroyed when the exception left the try block, so the transaction is over
    // before the message is shown.
    filters::ShowFilterFailure(
        prompt, "Unexpected error in modItemsFilterManagement::AddDefaultTechItemsFiltersToDatabaseIfNotPresent - ",
        error);
  }
}

}  // namespace modItemsFilterManagement
