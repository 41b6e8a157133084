// The row comparison across cases ("Hide Identical Rows" in Results) and the
// test of one data row against the grid's column filters.
#include <algorithm>
#include <string>
#include <vector>

#include "selector/paramgrid/record_source_builder.h"
#include "platform/dao/recordset.h"

namespace {

// The plain query's columns: case, parameter, decimals, region, second region, Item1..Item6, then
// the value columns.
constexpr size_t kCaseField = 0, kParameterField = 1, kRegionField = 3, kFirstValueField = 11;

std::string JoinedColumns(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
  return out;
}

// One row of an instance as read: CaseName, Parameter, Region, Region2, Item1..Item6, the values.
using ComparedRow = dao::Params;

// Values are equal when either is empty.
bool SameValues(const ComparedRow& a, const ComparedRow& b, size_t firstValue) {
  for (size_t i = firstValue; i < a.size(); ++i)
    if (!a[i].IsNullOrEmpty() && !b[i].IsNullOrEmpty() && !(a[i] == b[i])) return false;
  return true;
}

}  // namespace

namespace paramgrid {

// The number of cases a complete instance has rows for: the selected cases that pass the case
// filter while it is applied, else every selected case.
size_t RecordSourceBuilder::ComparedCaseCount() const {
  if (!grid_.FilterApplied() || grid_.m_colFilters.Item("CaseScenario").Filter().empty())
    return grid_.m_inputs.selection.SelectedCaseNames().size();
  dao::Params params;
  std::string sql = "SELECT COUNT(*) FROM tblCases WHERE CaseName IN (" +
                    dao::BindInList(grid_.m_inputs.selection.SelectedCaseNames(), params) + ") ";
  const dao::BoundSql filter = grid_.BuildFilterRowsWhere("CaseName", "CaseScenario");
  sql += filter.text;
  params.insert(params.end(), filter.params.begin(), filter.params.end());
  return static_cast<size_t>(grid_.Db().Scalar(sql, params).ToLong());
}

// Copies to the results work table the rows of every instance that some compared case lacks or
// whose values differ. The query has its own order, so that the rows of one instance follow each
// other whatever the grid is sorted by.
void RecordSourceBuilder::BuildIdenticalRowsTemp(const grid::RecordSource& source) {
  const size_t compared = ComparedCaseCount();
  const std::string parameter = source.columns[kParameterField].expression;
  std::vector<std::string> selected = {source.columns[kCaseField].expression, parameter};
  std::vector<std::string> written = {"CaseName", "Parameter"};
  std::vector<std::string> order = {parameter};
  for (size_t c = kRegionField; c < source.columns.size(); ++c) {
    const std::string& expression = source.columns[c].expression;
    selected.push_back(expression);
    written.push_back(expression);
    if (c < kFirstValueField) order.push_back(expression);
  }
  order.push_back(source.columns[kCaseField].expression);
  const std::string query = "SELECT " + JoinedColumns(selected) + " FROM " + source.from +
                            (source.where.empty() ? "" : " WHERE " + source.where) + " ORDER BY " +
                            JoinedColumns(order);
  const size_t firstValue = 2 + (kFirstValueField - kRegionField);
  const std::string workTable = dao::QuoteIdent(grid_.m_sTablePrefix + "ResultsTemp");

  dao::Database& db = grid_.Db();
  dao::TransactionGuard transaction(db);
  db.Execute("DELETE FROM " + workTable);
  dao::Statement insert = db.Prepare("INSERT INTO " + workTable + " (" + JoinedColumns(written) + ") VALUES (" +
                                     JoinedColumns(std::vector<std::string>(written.size(), "?")) + ")");
  std::vector<ComparedRow> instance;
  bool identical = true;
  auto flush = [&] {
    if (instance.size() < compared || !identical)
      for (const ComparedRow& row : instance) {
        insert.BindAll(row);
        insert.Run();
      }
  };
  dao::Reader rows = db.OpenReader(query, source.whereParams);
  while (rows.Next()) {
    ComparedRow row;
    for (int f = 0; f < rows.FieldCount(); ++f) row.push_back(rows.Get(f));
    const bool sameInstance =
        !instance.empty() && std::equal(row.begin() + 1, row.begin() + static_cast<long>(firstValue),
                                        instance.front().begin() + 1);
    if (!sameInstance) {
      flush();
      instance.clear();
      identical = true;
    } else if (identical) {
      identical = SameValues(row, instance.front(), firstValue);
    }
    instance.push_back(std::move(row));
  }
  flush();
  transaction.Commit();
}

// Writes the row's keys to the data work table and reads them back through the grid's own column
// filter condition, so that the same criteria meet the same SQL engine: the row passes when the
// read finds it.
bool RecordSourceBuilder::RowMatchesFilter(const std::string& scenario, const std::string& parameter, const std::string& region,
                              const std::string& region2, const std::vector<std::string>& items) const {
  const std::string name = grid_.m_sTablePrefix + "DataTemp";
  const std::string workTable = dao::QuoteIdent(name);
  dao::Database& db = grid_.Db();
  dao::Params keys = {scenario, parameter, region, region2};
  for (size_t i = 0; i < 6; ++i) keys.emplace_back(i < items.size() ? items[i] : std::string("-"));
  {
    dao::TransactionGuard transaction(db);
    db.Execute("DELETE FROM " + workTable);
    db.Execute("INSERT INTO " + workTable +
                   " (ScenarioName, Parameter, Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               keys);
    transaction.Commit();
  }
  const dao::BoundSql filters = grid_.ColumnFilterCondition(name);
  dao::Reader matches = db.OpenReader(
      "SELECT Item6 FROM " + workTable + (filters.text.empty() ? "" : " WHERE " + filters.text), filters.params);
  return matches.Next();
}

}  // namespace paramgrid
