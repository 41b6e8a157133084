/*
 * Reads a whole query result into memory as text, row by row; QueryColumn runs the same read and
 * keeps the first field.
 */
#include "support/query_rows.h"

#include "platform/dao/recordset.h"

namespace testsupport {

std::vector<TextRow> QueryRows(dao::Database& db, const std::string& sql, const dao::Params& params) {
  std::vector<TextRow> rows;
  for (auto reader = db.OpenReader(sql, params); reader.Next();) {
    TextRow row;
    // Null gets a marker of its own, so that an assertion can tell it from empty text.
    for (int c = 0; c < reader.FieldCount(); ++c)
      row.emplace_back(reader.IsNull(c) ? std::string("<null>") : std::string(reader.GetText(c)));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::string> QueryColumn(dao::Database& db, const std::string& sql, const dao::Params& params) {
  std::vector<std::string> column;
  for (auto& row : QueryRows(db, sql, params)) column.push_back(row.at(0));
  return column;
}

}  // namespace testsupport
