/*
 * Turns a grid row's changes into parameterised SQL, its text and its bound values built side by
 * side. Update and delete share one key condition taken from the row as it was fetched, and both
 * pass the count of changed rows to one check that raises the error for a vanished record. An
 * insert has no key to match and answers with the new rowid instead.
 */
#include "grid/sheet_grid_row_writer.h"

#include "platform/dao/sql_text.h"

namespace grid {

namespace {

// " WHERE k1 IS ? AND k2 IS ?", the original key values appended to `params`.
std::string KeyCondition(const BoundLayout& layout, const FetchedRow& original, dao::Params& params) {
  // Without key fields the row is found by its rowid. Otherwise KeyValueIndexes() runs parallel to
  // KeyFields() and says where each key value lies in original.values, so that vector must be the
  // row as fetched; a changed key field is then still matched by its old value.
  const auto& fields = layout.KeyFields();
  if (fields.empty()) {
    params.emplace_back(original.rowid);
    return " WHERE rowid = ?";
  }
  std::string where;
  // IS rather than = lets a key value of Null match, since = with Null is never true in SQL.
  for (size_t k = 0; k < fields.size(); ++k) {
    where += (k ? " AND " : " WHERE ") + dao::QuoteIdent(fields[k]->name) + " IS ?";
    params.push_back(original.values[static_cast<size_t>(layout.KeyValueIndexes()[k])]);
  }
  return where;
}

void RequireRow(long long changed, const BoundLayout& layout) {
  if (changed == 0) ThrowRecordDeleted(layout);
}

}  // namespace

void ThrowRecordDeleted(const BoundLayout& layout) {
  throw dao::DbError(dao::err::kRecordDeleted, "Record is deleted.", layout.Source().baseTable);
}

void UpdateRow(dao::Database& db, const BoundLayout& layout, const FetchedRow& original, const FieldValues& values) {
  // With nothing changed no statement is run, so a row that has vanished goes unnoticed here.
  if (values.empty()) return;
  std::string sql = "UPDATE " + dao::QuoteIdent(layout.Source().baseTable) + " SET ";
  dao::Params params;
  for (size_t i = 0; i < values.size(); ++i) {
    sql += (i ? ", " : "") + dao::QuoteIdent(values[i].first->name) + " = ?";
    params.push_back(values[i].second);
  }
  // The markers are bound by position, so the key values must follow the SET values: two changed
  // fields and one key field give three parameters, the key last.
  sql += KeyCondition(layout, original, params);
  RequireRow(db.Execute(sql, params), layout);
}

long long InsertRow(dao::Database& db, const BoundLayout& layout, const FieldValues& values) {
  const std::string table = dao::QuoteIdent(layout.Source().baseTable);
  // SQL takes no empty column list here, so a row without values needs its own form of INSERT.
  if (values.empty()) {
    db.Execute("INSERT INTO " + table + " DEFAULT VALUES");
    return db.LastInsertRowId();
  }
  std::string names, marks;
  dao::Params params;
  for (const auto& [field, value] : values) {
    names += (names.empty() ? "" : ", ") + dao::QuoteIdent(field->name);
    marks += marks.empty() ? "?" : ", ?";
    params.push_back(value);
  }
  db.Execute("INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")", params);
  return db.LastInsertRowId();
}

void DeleteRow(dao::Database& db, const BoundLayout& layout, const FetchedRow& original) {
  dao::Params params;
  const std::string sql = "DELETE FROM " + dao::QuoteIdent(layout.Source().baseTable) + KeyCondition(layout, original, params);
  RequireRow(db.Execute(sql, params), layout);
}

}  // namespace grid
