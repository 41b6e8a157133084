/*
 * Builds the marks and appends the parameters in one loop, so their count and order cannot drift
 * apart.
 */
#include "database/sql_in_list.h"

namespace database {

std::string BindInList(const std::vector<std::string>& names, dao::Params& params) {
  std::string marks;
  for (const std::string& name : names) {
    marks += marks.empty() ? "?" : ", ?";
    params.emplace_back(name);
  }
  return marks;
}

}  // namespace database
