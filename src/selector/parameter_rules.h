#pragma once
// What the cluster marks and the parameter information read from the database: the item position
// of a tab's cluster, the cluster's parameter definitions at that position, and the data rows of
// the item or selection (parameter and its third and fourth items).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/dao/sql_text.h"
#include "selector/applicability.h"

namespace selector {

// What both read of the tab, the program and the current item-region.
struct ApplicabilityInputs {
  std::string component;  // the tab's letter
  int dataMode = 1;       // 1 Edit Data, 2 Browse Data, 3 Results
  bool multipleSelected = false;
  bool allSelected = false;
  bool isGlobalParamField = false;  // the definitions table has IsGlobalParam
  bool flexTSLAware = false;        // the model's time-slice memberships are flag bits
  std::vector<std::string> scenarios;  // the selected scenarios (Results: the cases)
  std::string item;
  std::string region;
  std::int32_t groupFlags = 0;

  bool Results() const { return dataMode == 3; }
  bool TradeTab() const { return component == "H"; }
  bool StochasticTab() const { return component == "S"; }
  bool TimeSliceTab() const { return component == "W"; }
};

// The item position of cluster `cluster` on the tab of `component`; none when the tab does not
// offer it.
std::optional<int> ClusterItemPosition(dao::Database& db, int cluster, const std::string& component);

// The definitions of the SELECT (over the definitions table, every field) at item position p, in
// its order.
std::vector<ParameterRule> ReadParameterRules(dao::Database& db, const dao::BoundSql& query, int p);

// The definitions table of the mode ("<defs>"), and its data tables.
std::string DefinitionsTable(const ApplicabilityInputs& in);

// Data rows: the parameter and its time slice (the item at position 4).
class DataRows {
 public:
  // The UNION over both data tables of the mode: each half "<condition> AND (ScenarioName IN
  // (...))" (CaseName in Results), the condition's values bound in each half.
  static DataRows Read(dao::Database& db, const ApplicabilityInputs& in, const dao::BoundSql& condition);
  bool Empty() const { return rows_.empty(); }
  bool HasParameter(const std::string& parameter) const;
  bool HasTimeSlice(const std::string& parameter, const std::string& timeSlice) const;

 private:
  struct Row {
    std::string parameter, i4;
  };
  std::vector<Row> rows_;
};

// Whether a compulsory time-slice parameter lacks a row for a time slice of its level in the
// region.
bool TimeSliceMissing(dao::Database& db, const ParameterRule& rule, const std::string& region, const DataRows& rows,
                      bool flexTSLAware);

}  // namespace selector
