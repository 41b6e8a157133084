#pragma once
// The record source of a bound sheet grid, described in parts so that the counting query, the
// queries that read blocks of rows and the writes to the base table all come from one
// description. The grid's columns are the select list's items, in order, from column 1.
//
//   grid::RecordSource source;
//   source.columns = {{"ScenarioName", "Scenario"}, {"tblTDATA.Parameter", "Parameter"}, {"Decimals", ""}, ...};
//   source.from = "(tblPARAMDATA INNER JOIN tblTDATA ON tblPARAMDATA.Parameter = tblTDATA.Parameter)";
//   source.where = "ScenarioName IN (?, ?)";
//   source.whereParams = {dao::Value("BASE"), dao::Value("S1")};
//   source.orderBy = {"tblTDATA.Parameter", "Region", "Region2", "Item1", ..., "ScenarioName"};
//   source.baseTable = "tblTDATA";
//   source.readOnlyColumns = {"Decimals"};

#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/database.h"
#include "platform/dao/tabledef.h"

namespace grid {

struct SourceColumn {
  std::string expression;  // the select item's SQL: "ScenarioName", "tblTDATA.Parameter", "IEOptCode"
  std::string caption;     // its alias and the grid's column caption ("Scenario", "I/E", "2005"); may be empty
};

struct RecordSource {
  std::vector<SourceColumn> columns;
  std::string from;                          // without "FROM"; names the base table by its own name;
                                             // its joins give at most one row per base-table row
  std::string where;                         // without "WHERE"; empty for every row
  dao::Params whereParams;                   // bound to the "?" of `where`, in order
  std::vector<std::string> orderBy;          // the base table's rowid is appended, so the order is total
  std::string baseTable;                     // the table that saves, inserts and deletes write
  std::vector<std::string> keyColumns;       // the base table's key; empty: its primary key (else its rowid)
  std::vector<std::string> readOnlyColumns;  // captions or expressions that are never written

  bool IsEmpty() const { return from.empty(); }
};

// The query that counts the source's rows: its tables and conditions, bound with whereParams.
std::string CountSql(const RecordSource& source);

// A record source resolved against its base table: which grid column writes which field of the
// base table (the alias map), where each key value is found among the fetched values, and the SQL
// of the queries. Fetched rows hold the base table's rowid, the grid columns' values and, after
// them, the key columns that the select list does not show.
class BoundLayout {
 public:
  // 3078 when the base table does not exist.
  BoundLayout(const dao::Database& db, RecordSource source);
  BoundLayout(const BoundLayout&) = delete;
  BoundLayout& operator=(const BoundLayout&) = delete;

  const RecordSource& Source() const { return source_; }
  const dao::TableDef& Table() const { return table_; }
  int ColumnCount() const { return static_cast<int>(source_.columns.size()); }
  int FetchedCount() const { return ColumnCount() + static_cast<int>(hiddenKeys_.size()); }

  // The base table's field written by grid column `col` (1-based); nullptr for a read-only column.
  const dao::FieldDef* FieldOfColumn(int col) const;
  // The field that a name given to an insert stands for: a column caption, else a field of the
  // base table; nullptr for a read-only column. 3265 for a name that is neither.
  const dao::FieldDef* FieldOfName(std::string_view name) const;
  // The key fields and, for each, the index of its value among a fetched row's values; no key
  // fields means the rowid is the key.
  const std::vector<const dao::FieldDef*>& KeyFields() const { return keyFields_; }
  const std::vector<int>& KeyValueIndexes() const { return keyValueIndexes_; }

  // SQL. The row queries select the rowid first, then the fetched values. `excluding` adds a
  // last parameter: a JSON array of rowids that the query leaves out.
  std::string CountSql() const;
  std::string FirstRowsSql(bool excluding) const;  // ... LIMIT ? OFFSET ? after the exclusion
  // The rowids alone, in order; with `valueCol`, each followed by the value of that grid column.
  std::string OrderSql(bool excluding, int valueCol = 0) const;
  // The rows of the rowids given, without the conditions (the count and the order applied them):
  // its one parameter is a JSON array of rowids.
  std::string RowsByIdSql() const;
  // Each value of grid column `col` (1-based) in the rows of the source, every spelling once.
  std::string DistinctSql(int col) const;
  std::string RowIdExpression() const;

 private:
  std::string SelectList() const;
  std::string WhereClause(const std::string& extra) const;
  std::string OrderClause() const;
  int FieldIndexOf(std::string_view expression) const;

  RecordSource source_;
  dao::TableDef table_;
  std::vector<int> columnFields_;  // per grid column: index into table_.fields, -1 read-only
  std::vector<int> hiddenKeys_;    // key fields not shown: indexes into table_.fields
  std::vector<const dao::FieldDef*> keyFields_;
  std::vector<int> keyValueIndexes_;
};

}  // namespace grid
