#include "library/child_rows.h"

#include "core/program_state.h"
#include "platform/dao/value_format.h"

namespace library {

const char* DataTableOf(bool timeIndependent) { return timeIndependent ? "tblTIDDATA" : "tblTDATA"; }

std::vector<std::string> ValueColumnsOf(bool timeIndependent) {
  return timeIndependent ? std::vector<std::string>{"Value"} : core::State().Periods.PeriodColumnNames;
}

std::vector<dao::Value> ChildRowKey(const std::string& region, const std::array<std::string, 6>& items,
                                    const std::string& scenario, const std::string& parameter) {
  std::vector<dao::Value> key = {region, "-"};
  for (const std::string& item : items) key.emplace_back(item);
  key.emplace_back(scenario);
  key.emplace_back(parameter);
  return key;
}

std::string FormatSeconds(double seconds) { return dao::FormatValue(dao::Value(seconds), "###0.00"); }

}  // namespace library
