#pragma once
// The rows an import wrote, for a floor that inserts the same rows: every table's last rowid is
// marked before the import, the rows past the mark are read back after it, and the floor inserts
// them with one prepared INSERT per table in one transaction into empty tables of the same schema.

#include <sqlite3.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

inline sqlite3* OpenRaw(const std::string& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    throw std::runtime_error("cannot open " + path);
  return db;
}

inline void Exec(sqlite3* db, const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string text = error ? error : "?";
    sqlite3_free(error);
    throw std::runtime_error(text + " [" + sql + "]");
  }
}

template <typename Row>
void EachRow(sqlite3* db, const std::string& sql, Row row) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
    throw std::runtime_error(sqlite3_errmsg(db));
  while (sqlite3_step(stmt) == SQLITE_ROW) row(stmt);
  sqlite3_finalize(stmt);
}

inline std::string ColumnText(sqlite3_stmt* stmt, int column) {
  const auto* text = sqlite3_column_text(stmt, column);
  return text ? reinterpret_cast<const char*>(text) : "";
}

// A cell of a written row, as SQLite stored it.
struct Cell {
  int type = SQLITE_NULL;
  long long integer = 0;
  double real = 0;
  std::string text;
};

struct TableRows {
  long long lastRowid = 0;           // before the import
  std::string create;                // the table's CREATE statement
  std::vector<std::string> indexes;  // its CREATE INDEX statements
  int columns = 0;
  std::vector<std::vector<Cell>> rows;  // the rows the import added
};

class WrittenRows {
 public:
  // Marks every table of the database before the import.
  void Mark(const std::string& path) {
    sqlite3* db = OpenRaw(path);
    EachRow(db, "SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
            [&](sqlite3_stmt* stmt) { tables_[ColumnText(stmt, 0)].create = ColumnText(stmt, 1); });
    for (auto& [table, rows] : tables_) {
      EachRow(db, "SELECT coalesce(max(rowid), 0) FROM \"" + table + "\"",
              [&rows = rows](sqlite3_stmt* stmt) { rows.lastRowid = sqlite3_column_int64(stmt, 0); });
      EachRow(db, "SELECT sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL AND tbl_name = '" + table + "'",
              [&rows = rows](sqlite3_stmt* stmt) { rows.indexes.push_back(ColumnText(stmt, 0)); });
    }
    sqlite3_close(db);
  }

  bool Collected() const { return collected_; }

  // Reads back, from the imported copy, the rows past each table's mark; prints the counts.
  void Collect(const std::string& imported) {
    sqlite3* db = OpenRaw(imported);
    for (auto& [table, rows] : tables_) {
      EachRow(db, "SELECT * FROM \"" + table + "\" WHERE rowid > " + std::to_string(rows.lastRowid),
              [&rows = rows](sqlite3_stmt* stmt) {
                rows.columns = sqlite3_column_count(stmt);
                std::vector<Cell>& row = rows.rows.emplace_back(static_cast<std::size_t>(rows.columns));
                for (int c = 0; c < rows.columns; ++c) {
                  Cell& cell = row[static_cast<std::size_t>(c)];
                  cell.type = sqlite3_column_type(stmt, c);
                  if (cell.type == SQLITE_INTEGER) cell.integer = sqlite3_column_int64(stmt, c);
                  else if (cell.type == SQLITE_FLOAT) cell.real = sqlite3_column_double(stmt, c);
                  else if (cell.type != SQLITE_NULL) cell.text = ColumnText(stmt, c);
                }
              });
      if (!rows.rows.empty()) std::printf("written: %s %zu rows\n", table.c_str(), rows.rows.size());
    }
    sqlite3_close(db);
    collected_ = true;
  }

  // Makes the written tables, empty, with their indexes in a new database file (untimed).
  sqlite3* CreateEmptyTables(const std::string& path) const {
    sqlite3* db = OpenRaw(path);
    for (const auto& [table, rows] : tables_) {
      if (rows.rows.empty()) continue;
      Exec(db, rows.create);
      for (const std::string& index : rows.indexes) Exec(db, index);
    }
    return db;
  }

  // Inserts the written rows with one prepared INSERT per table in one transaction.
  void Insert(sqlite3* db) const {
    Exec(db, "BEGIN");
    for (const auto& [table, rows] : tables_) {
      if (rows.rows.empty()) continue;
      std::string marks = "?";
      for (int c = 1; c < rows.columns; ++c) marks += ", ?";
      sqlite3_stmt* insert = nullptr;
      if (sqlite3_prepare_v2(db, ("INSERT INTO \"" + table + "\" VALUES (" + marks + ")").c_str(), -1, &insert,
                             nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
      for (const std::vector<Cell>& row : rows.rows) {
        for (int c = 0; c < rows.columns; ++c) {
          const Cell& cell = row[static_cast<std::size_t>(c)];
          if (cell.type == SQLITE_INTEGER) sqlite3_bind_int64(insert, c + 1, cell.integer);
          else if (cell.type == SQLITE_FLOAT) sqlite3_bind_double(insert, c + 1, cell.real);
          else if (cell.type == SQLITE_NULL) sqlite3_bind_null(insert, c + 1);
          else sqlite3_bind_text(insert, c + 1, cell.text.data(), static_cast<int>(cell.text.size()), SQLITE_STATIC);
        }
        if (sqlite3_step(insert) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
        sqlite3_reset(insert);
      }
      sqlite3_finalize(insert);
    }
    Exec(db, "COMMIT");
  }

 private:
  std::map<std::string, TableRows> tables_;
  bool collected_ = false;
};

}  // namespace bench
