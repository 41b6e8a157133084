#include "database/sql_lookups.h"

#include <string>

#include "database/current_model.h"
#include "platform/dao/sql_text.h"

namespace basGlob {

dao::Value LookupValue(std::string_view table, std::string_view keyField, const dao::Value& keyValue,
                       std::string_view returnField) {
  return LookupValueInRegion(table, keyField, keyValue, returnField, "");
}

dao::Value LookupValueInRegion(std::string_view table, std::string_view keyField, const dao::Value& keyValue,
                               std::string_view returnField, std::string_view region) {
  std::string sql =
      "SELECT " + dao::QuoteIdent(returnField) + " FROM " + dao::QuoteIdent(table) + " WHERE " + dao::QuoteIdent(keyField) + " = ?";
  dao::Params params{keyValue};
  if (!region.empty()) {
    sql += " AND Region = ?";
    params.emplace_back(region);
  }
  const dao::Value value = database::ModelDatabase().Scalar(sql, params);
  return value.IsEmpty() ? dao::Value("") : value;
}

}  // namespace basGlob
