/*
 * Turns a dotted version text into one integer, so that versions can be compared with plain number
 * comparison.
 */
#include "database/schema_version.h"

#include <cmath>
#include <string>

#include "platform/dao/db_error.h"
#include "platform/dao/value.h"

namespace database {

std::int32_t VersionNumber(std::string_view version) {
  if (version.empty()) return 0;
  static constexpr std::int32_t kWeights[] = {10000, 100, 1};
  std::int32_t number = 0;
  size_t start = 0;
  for (std::int32_t weight : kWeights) {
    const size_t dot = version.find('.', start);
    const std::string part(version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    const dao::Value value(part);
    if (!value.IsNumeric()) throw dao::DbError(dao::err::kTypeMismatch, "Type mismatch", part);
    number += static_cast<std::int32_t>(std::floor(value.ToDouble())) * weight;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return number;
}

}  // namespace database
