/*
 * Builds a one-row SELECT with quoted identifiers and bound values; the plain lookup is the
 * regional one with an empty region.
 */
#include "database/sql_lookups.h"

#include <string>

#include "platform/dao/sql_text.h"

namespace basGlob {

dao::Value LookupValue(dao::Database& db, std::string_view table, std::string_view keyField,
                       const dao::Value& keyValue, std::string_view returnField) {
  return LookupValueInRegion(db, table, keyField, keyValue, returnField, "");
}

dao::Value LookupValueInRegion(dao::Database& db, std::string_view table, std::string_view keyField,
                               const dao::Value& keyValue, std::string_view returnField, std::string_view region) {
  std::string sql =
      "SELECT " + dao::QuoteIdent(returnField) + " FROM " + dao::QuoteIdent(table) + " WHERE " + dao::QuoteIdent(keyField) + " = ?";
  dao::Params params{keyValue};
  if (!region.empty()) {
    // The region mark follows the key mark, so the region must be appended after the key.
    sql += " AND Region = ?";
    params.emplace_back(region);
  }
  const dao::Value value = db.Scalar(sql, params);
  // Empty stands for no row and becomes empty text; a Null field is passed on as it is.
  return value.IsEmpty() ? dao::Value("") : value;
}

}  // namespace basGlob
