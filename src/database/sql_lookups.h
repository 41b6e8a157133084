#pragma once
// One-row lookups of a field by a key in a model database.

#include <string_view>

#include "platform/dao/database.h"
#include "platform/dao/value.h"

namespace basGlob {

// The value of `returnField` in the first row of `table` whose `keyField` equals `keyValue`
// (compared as text or as a number, as the value's type says): the empty text when no row
// matches, Null when the field is Null. A missing table or field raises.
dao::Value LookupValue(dao::Database& db, std::string_view table, std::string_view keyField,
                       const dao::Value& keyValue, std::string_view returnField);

// As LookupValue, limited to the rows of `region` unless it is empty.
dao::Value LookupValueInRegion(dao::Database& db, std::string_view table, std::string_view keyField,
                               const dao::Value& keyValue, std::string_view returnField, std::string_view region);

}  // namespace basGlob
