#include "support/query_rows.h"

#include <sqlite3.h>

#include <stdexcept>

namespace testsupport {

std::vector<TextRow> QueryRows(dao::Database& db, const std::string& sql, const dao::Params& params) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db.Handle(), sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
    throw std::runtime_error(std::string(sqlite3_errmsg(db.Handle())) + " in " + sql);
  for (size_t i = 0; i < params.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    const dao::Value& value = params[i];
    switch (value.Type()) {
      case dao::ValueType::Empty:
      case dao::ValueType::Null:
        sqlite3_bind_null(stmt, index);
        break;
      case dao::ValueType::Bool:
      case dao::ValueType::Integer:
        sqlite3_bind_int64(stmt, index, value.ToLong());
        break;
      case dao::ValueType::Double:
        sqlite3_bind_double(stmt, index, value.ToDouble());
        break;
      default:
        sqlite3_bind_text(stmt, index, value.ToText().c_str(), -1, SQLITE_TRANSIENT);
        break;
    }
  }
  std::vector<TextRow> rows;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    TextRow row;
    for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
      row.emplace_back(text ? text : "<null>");
    }
    rows.push_back(std::move(row));
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) throw std::runtime_error(std::string(sqlite3_errmsg(db.Handle())) + " in " + sql);
  return rows;
}

std::vector<std::string> QueryColumn(dao::Database& db, const std::string& sql, const dao::Params& params) {
  std::vector<std::string> column;
  for (auto& row : QueryRows(db, sql, params)) column.push_back(row.at(0));
  return column;
}

}  // namespace testsupport
