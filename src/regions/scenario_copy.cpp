/*
 * A whole scenario is copied by one INSERT ... SELECT per table, inside the database. A single
 * item's rows are instead read into memory, given their new item and region, and written one by
 * one, as an insert or, where the row exists, an update. ValueColumns chooses the value columns
 * for both ways, and for the item copies the reader and the writer must get the same answer,
 * because the values are matched by position. Nothing here opens a transaction, so rows written
 * before a failure remain until the caller decides.
 */
#include "regions/scenario_copy.h"

#include <exception>
#include <string>
#include <vector>

#include "core/error_text.h"
#include "database/open_model.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"

namespace basGlob {

namespace {

// WriteCopiedRows binds the first eight values of a row to these columns by position, so this
// order must match the start of CopiedRowColumns.
constexpr const char* kKeyColumns = "Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6";

// The value columns of a data table beyond its key and tags: Value, or the I/E option code when the
// database has it and the period columns.
std::vector<std::string> ValueColumns(const database::OpenModel& model, bool timeSeries) {
  if (!timeSeries) return {"[Value]"};
  std::vector<std::string> columns;
  if (model.Flags.IEColumn) columns.emplace_back("IEOptCode");
  for (const std::string& period : model.Periods.PeriodColumnNames) columns.push_back(dao::QuoteIdent(period));
  return columns;
}

// Every name gets a leading comma, so the result can follow a column list directly and an empty
// vector adds nothing: A and B with prefix "d." give ", d.A, d.B".
std::string Joined(const std::vector<std::string>& columns, const std::string& prefix = "") {
  std::string text;
  for (const std::string& column : columns) text += ", " + prefix + column;
  return text;
}

// The destination name is selected as a constant in the place of ScenarioName, so it is the first
// "?" and the source the second. `tagColumns` must start with a comma and is used in both the
// insert list and the select list, which keeps the two aligned.
void CopyScenarioRows(dao::Database& db, const char* table, const std::string& tagColumns, std::string_view source,
                      std::string_view destination, dao::ExecOption option) {
  db.Execute(std::string("INSERT INTO ") + table + " (" + kKeyColumns + ", ScenarioName" + tagColumns + ") SELECT " +
                 kKeyColumns + ", ?" + tagColumns + " FROM " + table + " WHERE ScenarioName = ?",
             {dao::Value(destination), dao::Value(source)}, option);
}

// One item's rows of a data table into the destination scenario.
bool CopyItemRows(ui::Prompt& prompt, const database::OpenModel& model, const char* procedure, const char* table, bool timeSeries,
                  std::string_view itemPosition, std::int16_t cluster, std::string_view source,
                  std::string_view destination, std::string_view item, std::string_view newItem,
                  std::string_view region, std::string_view newRegion) {
  dao::Database& db = database::DatabaseOf(model);
  try {
    // The position becomes part of column names, which cannot be bound, so only "1" to "6" may
    // pass. The throw is inside the try, so a bad position ends in the warning and false like
    // other failures.
    if (itemPosition.size() != 1 || itemPosition[0] < '1' || itemPosition[0] > '6')
      throw dao::DbError(dao::err::kItemNotFound, "Item not found in this collection.",
                         "Item" + std::string(itemPosition));
    const std::string p(itemPosition);

    // Parameters are added in the order of the "?" marks in the query below: source, item, region
    // or regions, cluster. A new condition must keep the two in step.
    dao::Params params = {dao::Value(source), dao::Value(item)};
    std::string regionCondition;
    const bool filteredRegions = cluster == 81;
    if (filteredRegions) {
      regionCondition = "d.Region IN (" + dao::BindInList(model.gcolSelectedRegions.Items(), params) + ")";
    } else {
      regionCondition = "d.Region = ?";
      params.emplace_back(region);
    }
    params.emplace_back(cluster);
    // Every source row is read before any is written, so that an item copied onto itself is not
    // met again.
    CopiedDataRows rows;
    // The join keeps only rows whose parameter has the wanted cluster at the same position as the
    // item: for position "3", Item3 must be the item and Cluster3 the cluster.
    for (auto reader = db.OpenReader("SELECT " + CopiedRowColumns(model, timeSeries) + " FROM " + std::string(table) +
                                         " AS d INNER JOIN tblPARAMDATA AS p ON d.Parameter = p.Parameter "
                                         "WHERE d.ScenarioName = ? AND d.Item" + p + " = ? AND " + regionCondition +
                                         " AND p.Cluster" + p + " = ?",
                                     params);
         reader.Next();) {
      std::vector<dao::Value> row;
      for (int i = 0; i < reader.FieldCount(); ++i) row.push_back(reader.Get(i));
      // Item1 is at index 2, after Region and Region2, so position "3" gives 2 + 2 = 4, the index
      // of Item3. The other item columns stay as read.
      row[2 + static_cast<size_t>(p[0] - '1')] = dao::Value(newItem);
      // Only Region is replaced; Region2 keeps the source's value.
      if (!filteredRegions) row[0] = dao::Value(newRegion);
      rows.push_back(std::move(row));
    }
    WriteCopiedRows(model, timeSeries, destination, rows);
    return true;
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt, "Unexpected error in basGlob::" + std::string(procedure) + ": " +
                                  std::to_string(info.number) + " - " + info.description);
    return false;
  }
}

}  // namespace

// The writer relies on these indexes: 0 to 7 are the key, 8 is Parameter, 9 is LibraryOperator,
// and the values start at 10. A column added before the values shifts them and needs the same
// change in WriteCopiedRows.
std::string CopiedRowColumns(const database::OpenModel& model, bool timeSeries) {
  return "d.Region, d.Region2, d.Item1, d.Item2, d.Item3, d.Item4, d.Item5, d.Item6, d.Parameter, d.LibraryOperator" +
         Joined(ValueColumns(model, timeSeries), "d.");
}

void WriteCopiedRows(const database::OpenModel& model, bool timeSeries, std::string_view destination,
                     const CopiedDataRows& rows) {
  dao::Database& db = database::DatabaseOf(model);
  const std::string t = timeSeries ? "tblTDATA" : "tblTIDDATA";
  const std::vector<std::string> values = ValueColumns(model, timeSeries);
  // Twelve fixed marks cover the eight key columns and the four named after them; one more follows
  // for each value column. A time-independent row therefore binds 13 values.
  const std::string insert = "INSERT INTO " + t + " (" + kKeyColumns +
                             ", ScenarioName, Parameter, LibraryOperator, HasComment" + Joined(values) +
                             ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?" +
                             Joined(std::vector<std::string>(values.size(), "?")) + ")";
  std::string update = "UPDATE " + t + " SET ";
  for (size_t i = 0; i < values.size(); ++i) update += (i ? ", " : "") + values[i] + " = ?";
  update += " WHERE Region = ? AND Region2 = ? AND Item1 = ? AND Item2 = ? AND Item3 = ? AND Item4 = ? AND "
            "Item5 = ? AND Item6 = ? AND ScenarioName = ? AND Parameter = ?";
  for (const std::vector<dao::Value>& row : rows) {
    const dao::Params key(row.begin(), row.begin() + 8);
    const dao::Params rowValues(row.begin() + 10, row.end());
    dao::Params added = key;
    // HasComment starts as False because the item copies bring no comment rows along.
    added.insert(added.end(), {dao::Value(destination), row[8], row[9], dao::Value(false)});
    added.insert(added.end(), rowValues.begin(), rowValues.end());
    // The insert is tried first, and a duplicate key is the sign that the destination already has
    // the row. Any other error goes on to the caller and ends the copy at this row.
    try {
      db.Execute(insert, added);
    } catch (const dao::DbError& error) {
      if (error.Number() != dao::err::kDuplicateKey) throw;
      // SET comes before WHERE in the update, so here the values are bound ahead of the key.
      // LibraryOperator and HasComment are not in the statement and keep what the existing row
      // holds.
      dao::Params changed = rowValues;
      changed.insert(changed.end(), key.begin(), key.end());
      changed.insert(changed.end(), {dao::Value(destination), row[8]});
      db.Execute(update, changed);
    }
  }
}

void CopyScenarioTblSets(dao::Database& db, std::string_view source, std::string_view destination) {
  db.Execute(
      "INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) SELECT ?, Region, Item, GroupFlags FROM tblSETS "
      "WHERE ScenarioName = ?",
      {dao::Value(destination), dao::Value(source)});
}

// NoFail lets the copy go on past a comment that cannot be added, where a failing data row stops
// it.
void CopyScenarioItemsComments(dao::Database& db, std::string_view source, std::string_view destination) {
  db.Execute(
      "INSERT INTO tblItemsComments (ScenarioName, Region, Item, Comment) SELECT ?, Region, Item, Comment "
      "FROM tblItemsComments WHERE ScenarioName = ?",
      {dao::Value(destination), dao::Value(source)}, dao::ExecOption::NoFail);
}

// HasComment is copied as it stands, unlike in the item copies, because
// CopyScenarioTIDDataComments brings over the comments it refers to.
void CopyScenarioTIDDataRows(dao::Database& db, std::string_view source, std::string_view destination) {
  CopyScenarioRows(db, "tblTIDDATA", ", Parameter, LibraryOperator, HasComment, Value", source, destination,
                   dao::ExecOption::FailOnError);
}

void CopyScenarioTIDDataComments(dao::Database& db, std::string_view source, std::string_view destination) {
  CopyScenarioRows(db, "tblTIDDataComments", ", Parameter, Comment", source, destination, dao::ExecOption::NoFail);
}

// Takes the model and not just the database, because the period columns and the option code column
// differ from model to model.
void CopyScenarioTDataRows(const database::OpenModel& model, std::string_view source, std::string_view destination) {
  CopyScenarioRows(database::DatabaseOf(model), "tblTDATA",
                   ", Parameter, LibraryOperator, HasComment" + Joined(ValueColumns(model, true)), source, destination,
                   dao::ExecOption::FailOnError);
}

void CopyScenarioTDataComments(dao::Database& db, std::string_view source, std::string_view destination) {
  CopyScenarioRows(db, "tblTDataComments", ", Parameter, Comment", source, destination, dao::ExecOption::NoFail);
}

// The procedure name passed on serves only the warning text; the table name and the flag must
// agree, since the flag alone decides which table WriteCopiedRows writes to.
bool Copy_tblTIDDATA2(ui::Prompt& prompt, const database::OpenModel& model, std::string_view itemPosition,
                      std::int16_t cluster, std::string_view source, std::string_view destination,
                      std::string_view item, std::string_view newItem, std::string_view region,
                      std::string_view newRegion) {
  return CopyItemRows(prompt, model, "Copy_tblTIDDATA2", "tblTIDDATA", false, itemPosition, cluster, source,
                      destination, item, newItem, region, newRegion);
}

bool Copy_tblTDATA2(ui::Prompt& prompt, const database::OpenModel& model, std::string_view itemPosition,
                    std::int16_t cluster, std::string_view source, std::string_view destination, std::string_view item,
                    std::string_view newItem, std::string_view region, std::string_view newRegion) {
  return CopyItemRows(prompt, model, "Copy_tblTDATA2", "tblTDATA", true, itemPosition, cluster, source, destination,
                      item, newItem, region, newRegion);
}

}  // namespace basGlob
