#include "core/sql_lookups.h"

#include <string>

#include "core/program_state.h"
#include "core/sql_text.h"

namespace basGlob {

dao::Value LookupValue(std::string_view table, std::string_view keyField, const dao::Value& keyValue,
                       std::string_view returnField) {
  return LookupValueInRegion(table, keyField, keyValue, returnField, "");
}

dao::Value LookupValueInRegion(std::string_view table, std::string_view keyField, const dao::Value& keyValue,
                               std::string_view returnField, std::string_view region) {
  using core::SqlName;
  std::string sql = "SELECT " + SqlName(returnField) + " FROM " + SqlName(table) + " WHERE " + SqlName(keyField) +
                    " = ?";
  dao::Params params{keyValue};
  if (!region.empty()) {
    sql += " AND Region = ?";
    params.emplace_back(region);
  }
  const dao::Value value = core::ModelDatabase().Scalar(sql, params);
  return value.IsEmpty() ? dao::Value("") : value;
}

}  // namespace basGlob
