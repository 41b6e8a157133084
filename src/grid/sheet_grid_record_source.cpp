/*
 * Resolves a record source against its base table once, in the constructor, and then builds the
 * SQL of each query from the result. The queries that apply the source's conditions take their
 * parameters in one order: those of the where text, then the array of excluded rowids if asked
 * for, then limit and offset. The ordered queries share one ORDER BY, so a row's place by LIMIT
 * and OFFSET agrees with its place in the list of rowids.
 */
#include "grid/sheet_grid_record_source.h"


#include "platform/dao/nocase.h"
#include "platform/dao/sql_text.h"

namespace grid {

namespace {

std::string Joined(const std::vector<std::string>& parts, const char* separator) {
  std::string out;
  for (const auto& part : parts) out += (out.empty() ? "" : separator) + part;
  return out;
}

// " WHERE (where) AND extra", either part left out when empty.
std::string WhereClauseOf(const RecordSource& source, const std::string& extra) {
  std::vector<std::string> terms;
  // The brackets keep an OR inside the source's condition together: "a OR b" with extra c becomes
  // (a OR b) AND c.
  if (!source.where.empty()) terms.push_back("(" + source.where + ")");
  if (!extra.empty()) terms.push_back(extra);
  return terms.empty() ? "" : " WHERE " + Joined(terms, " AND ");
}

// The whole list travels as one JSON array in one parameter, so the SQL text is the same for any
// number of rowids.
std::string Excluding(const std::string& rowid, bool excluding) {
  return excluding ? rowid + " NOT IN (SELECT value FROM json_each(?))" : "";
}

}  // namespace

// table_ is looked up with source_.baseTable, since the parameter has been moved from by then;
// source_ must stay declared before table_.
BoundLayout::BoundLayout(const dao::Database& db, RecordSource source)
    : source_(std::move(source)), table_(db.GetTableDef(source_.baseTable)) {
  // A read-only name matches a column's caption or the bare column name in its expression, so
  // "Decimals" also covers "tblTDATA.Decimals".
  auto isReadOnly = [&](const SourceColumn& column) {
    const auto named = dao::ColumnOf(column.expression);
    for (const auto& name : source_.readOnlyColumns)
      if (dao::EqualsNoCase(name, column.caption) || (named && dao::EqualsNoCase(name, named->column))) return true;
    return false;
  };
  for (const auto& column : source_.columns)
    columnFields_.push_back(isReadOnly(column) ? -1 : FieldIndexOf(column.expression));

  // Keys named by the source win over the table's primary key. With neither, the key lists stay
  // empty.
  std::vector<std::string> keyNames = source_.keyColumns;
  if (keyNames.empty())
    if (const dao::IndexDef* primary = table_.PrimaryKey()) keyNames = primary->fields;
  for (const auto& name : keyNames) {
    const dao::FieldDef* field = table_.Field(name);
    if (!field) throw dao::DbError(dao::err::kItemNotFound, "Item not found in this collection.", name);
    // The field points into table_.fields, so the difference is its index there. keyFields_ keeps
    // such pointers, which is why table_ must not change after construction.
    const int fieldIndex = static_cast<int>(field - table_.fields.data());
    int valueIndex = -1;
    // Searches by expression, not through columnFields_, so a key shown in a read-only column is
    // still found among the fetched values.
    for (int c = 0; c < ColumnCount() && valueIndex < 0; ++c)
      if (FieldIndexOf(source_.columns[static_cast<size_t>(c)].expression) == fieldIndex) valueIndex = c;
    if (valueIndex < 0) {
      // Hidden keys follow the grid columns: with 5 columns, the first has value index 5 and the
      // next 6. SelectList must append them in the same order.
      valueIndex = ColumnCount() + static_cast<int>(hiddenKeys_.size());
      hiddenKeys_.push_back(fieldIndex);
    }
    keyFields_.push_back(field);
    keyValueIndexes_.push_back(valueIndex);
  }
}

// A name qualified with another table gives -1, so in a join that table's column isn't taken for
// the base table's field of the same name.
int BoundLayout::FieldIndexOf(std::string_view expression) const {
  const auto name = dao::ColumnOf(expression);
  if (!name || (!name->table.empty() && !dao::EqualsNoCase(name->table, source_.baseTable))) return -1;
  const dao::FieldDef* field = table_.Field(name->column);
  return field ? static_cast<int>(field - table_.fields.data()) : -1;
}

const dao::FieldDef* BoundLayout::FieldOfColumn(int col) const {
  if (col < 1 || col > ColumnCount()) return nullptr;
  const int index = columnFields_[static_cast<size_t>(col - 1)];
  return index < 0 ? nullptr : &table_.fields[static_cast<size_t>(index)];
}

// Shown columns are tried first, then the read-only names, then the table's other fields. A
// read-only name must be caught before the last step, which would return its field as writable.
const dao::FieldDef* BoundLayout::FieldOfName(std::string_view name) const {
  for (int c = 1; c <= ColumnCount(); ++c) {
    const SourceColumn& column = source_.columns[static_cast<size_t>(c - 1)];
    const auto named = dao::ColumnOf(column.expression);
    if (dao::EqualsNoCase(column.caption, name) || (named && dao::EqualsNoCase(named->column, name)))
      return FieldOfColumn(c);
  }
  for (const auto& readOnly : source_.readOnlyColumns)
    if (dao::EqualsNoCase(readOnly, name)) return nullptr;
  if (const dao::FieldDef* field = table_.Field(name)) return field;
  throw dao::DbError(dao::err::kItemNotFound, "Item not found in this collection.", std::string(name));
}

std::string BoundLayout::RowIdExpression() const { return dao::QuoteIdent(source_.baseTable) + ".rowid"; }

// The positions are fixed: rowid at 0, grid column c at c, hidden keys after the last column.
// Readers of fetched rows rely on them.
std::string BoundLayout::SelectList() const {
  std::string list = RowIdExpression();
  for (const auto& column : source_.columns) {
    list += ", " + column.expression;
    if (!column.caption.empty()) list += " AS " + dao::QuoteIdent(column.caption);
  }
  for (int field : hiddenKeys_)
    list += ", " + dao::QuoteIdent(source_.baseTable) + "." + dao::QuoteIdent(table_.fields[static_cast<size_t>(field)].name);
  return list;
}

std::string CountSql(const RecordSource& source) {
  return "SELECT Count(*) FROM " + source.from + WhereClauseOf(source, "");
}

std::string BoundLayout::WhereClause(const std::string& extra) const { return WhereClauseOf(source_, extra); }

std::string BoundLayout::OrderClause() const {
  std::vector<std::string> order = source_.orderBy;
  // Rows equal in all other terms would otherwise be free to swap places between two queries.
  order.push_back(RowIdExpression());
  return " ORDER BY " + Joined(order, ", ");
}

std::string BoundLayout::CountSql() const { return grid::CountSql(source_); }

// The places are chosen by the rowids alone, so that the database orders the rows without reading
// every column of each; only the rows chosen are then read whole.
std::string BoundLayout::FirstRowsSql(bool excluding) const {
  // The order is stated twice: inside, it decides which rows the limit takes; outside, it sorts
  // them again, as IN keeps no order.
  return "SELECT " + SelectList() + " FROM " + source_.from + " WHERE " + RowIdExpression() + " IN (" +
         OrderSql(excluding) + " LIMIT ? OFFSET ?)" + OrderClause();
}

std::string BoundLayout::OrderSql(bool excluding, int valueCol) const {
  const std::string value = valueCol > 0 ? ", " + source_.columns[static_cast<size_t>(valueCol - 1)].expression : "";
  return "SELECT " + RowIdExpression() + value + " FROM " + source_.from +
         WhereClause(Excluding(RowIdExpression(), excluding)) + OrderClause();
}

// Has no ORDER BY, so the caller must put each row in its place by its rowid.
std::string BoundLayout::RowsByIdSql() const {
  return "SELECT " + SelectList() + " FROM " + source_.from + " WHERE " + RowIdExpression() +
         " IN (SELECT value FROM json_each(?))";
}

std::string BoundLayout::DistinctSql(int col) const {
  // The binary collation keeps "abc" and "ABC" apart even where the column's own collation ignores
  // case.
  return "SELECT DISTINCT (" + source_.columns[static_cast<size_t>(col - 1)].expression + ") COLLATE BINARY FROM " +
         source_.from + WhereClause("");
}

}  // namespace grid
