/*
 * Reads one field of the row that matches a key, within a region if one is given. Table and field
 * names go into the SQL text between brackets, while the key and the region are bound as
 * parameters.
 */
#include "core/sql_lookups.h"

#include <string>

#include "core/program_state.h"

namespace basGlob {

namespace {

// A table or field name between brackets, so that reserved words ([Group], [Value]) can be named.
std::string SqlName(std::string_view name) { return "[" + std::string(name) + "]"; }

}  // namespace

dao::Value LookupValue(std::string_view table, std::string_view keyField, const dao::Value& keyValue,
                       std::string_view returnField) {
  // The empty region leaves the region condition out, so the table needs no Region column.
  return LookupValueInRegion(table, keyField, keyValue, returnField, "");
}

dao::Value LookupValueInRegion(std::string_view table, std::string_view keyField, const dao::Value& keyValue,
                               std::string_view returnField, std::string_view region) {
  std::string sql =
      "SELECT " + SqlName(returnField) + " FROM " + SqlName(table) + " WHERE " + SqlName(keyField) + " = ?";
  dao::Params params{keyValue};
  if (!region.empty()) {
    sql += " AND Region = ?";
    // Added after the key, in the order of the question marks.
    params.emplace_back(region);
  }
  const dao::Value value = core::ModelDatabase().Scalar(sql, params);
  // Turns an empty result into the text "", so callers need not tell the two apart.
  return value.IsEmpty() ? dao::Value("") : value;
}

}  // namespace basGlob
