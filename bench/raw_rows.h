#pragma once
// The floor of a query's cost: the statement stepped through the raw SQLite API, every column of
// every row read.

#include <sqlite3.h>

namespace bench {

// Steps the statement to its end, reading every column, and finalizes it.
inline double ReadEveryColumn(sqlite3_stmt* stmt) {
  double sum = 0;
  while (sqlite3_step(stmt) == SQLITE_ROW)
    for (int c = 0; c < sqlite3_column_count(stmt); ++c)
      sum += sqlite3_column_type(stmt, c) == SQLITE_TEXT ? sqlite3_column_bytes(stmt, c) : sqlite3_column_double(stmt, c);
  sqlite3_finalize(stmt);
  return sum;
}

}  // namespace bench
