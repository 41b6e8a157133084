#include "database/schema_version.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/dao/value.h"

namespace modDatabase {

std::int32_t GetVersionNumber(std::string_view version) {
  if (version.empty()) return 0;
  std::vector<std::string> parts;
  for (size_t start = 0;;) {
    const size_t dot = version.find('.', start);
    parts.emplace_back(version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  const double weights[] = {10000, 100, 1};
  double number = 0;
  for (size_t i = 0; i < parts.size() && i < 3; ++i) number += std::floor(dao::Value(parts[i]).ToDouble()) * weights[i];
  return dao::Value(number).ToInt32();
}

}  // namespace modDatabase
