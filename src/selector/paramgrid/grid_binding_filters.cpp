// The grid's column filters: the applied flag per data mode, the emptiness test, the captions, the
// filter by the selected cell, and one column's rows as a condition.
#include "core/data_modes.h"
#include "database/filter_criterion.h"
#include "selector/paramgrid/grid_binding.h"
#include "grid/grid_table_columns.h"
#include "grid/sheet_grid.h"

namespace {

using core::kResults;
constexpr const char* kShowAllRows = "Show All Rows";
using grid::kDecimalsColumn;

// The column filter of a data-grid column: 1 the scenario or case, 2 the parameter, 4 and 5 the
// regions, 6 to 11 the items; -1 for a column without a filter.
int FilterIndexOfColumn(int col) {
  if (col == 1 || col == 2) return col - 1;
  if (col >= 4 && col <= 11) return col - 2;
  return -1;
}

}  // namespace

namespace paramgrid {

DisplayFilter& GridBinding::FilterAt(int index) {
  return m_colFilters.Item(m_colFilters.At(static_cast<size_t>(index)).ItemName());
}

bool GridBinding::FilterApplied() const {
  return DataMode() == kResults ? m_bFilterAppliedResults : m_bFilterAppliedData;
}

void GridBinding::SetFilterApplied(bool bNewValue) {
  const bool applied = FilterEmpty() ? false : bNewValue;
  (DataMode() == kResults ? m_bFilterAppliedResults : m_bFilterAppliedData) = applied;
}

bool GridBinding::FilterEmpty() const {
  for (const auto& entry : m_colFilters)
    if (!entry.item.Filter().empty()) return false;
  return Model().CurrentRowCompOption == kShowAllRows;
}

dao::KeyedCollection<DisplayFilter>& GridBinding::Filters() {
  for (int col = 1; col <= 11; ++col) {
    const int index = FilterIndexOfColumn(col);
    if (index < 0) continue;
    FilterAt(index).SetFilterName(m_vasTable->ColumnCaption(col));
  }
  return m_colFilters;
}

bool GridBinding::FilterBySelection() {
  const grid::Block block = m_vasTable->SelBlock();
  const int index = FilterIndexOfColumn(block.col1);
  if (block.row1 < 1 || block.col1 == kDecimalsColumn || index < 0) return false;
  for (size_t i = 0; i < m_colFilters.Count(); ++i) FilterAt(static_cast<int>(i)).SetFilter("");
  FilterAt(index).SetFilter(m_vasTable->CellText(block.col1, block.row1));
  return true;
}

dao::BoundSql GridBinding::CriterionCondition(const std::string& criterion) {
  modUtilities::CriterionSql sql = modUtilities::CriterionToSqlCondition(criterion);
  if (sql.sql.empty())
    throw dao::DbError(dao::err::kSyntaxError, "Syntax error in query expression '" + criterion + "'.", sql.error);
  return {std::move(sql.sql), std::move(sql.params)};
}

dao::BoundSql GridBinding::BuildFilterRowsWhere(const std::string& fieldExpr, const std::string& key) const {
  dao::BoundSql where;
  const int rows = m_colFilters.At(0).NumberOfRows();
  const DisplayFilter& filter = m_colFilters.Item(key);
  for (int i = 1; i <= rows; ++i) {
    const std::string criterion = filter.FilterRows(i);
    if (criterion.empty()) return {};
    const dao::BoundSql sql = CriterionCondition(criterion);
    where.text += (i == 1 ? " AND ((" : " OR (") + fieldExpr + " " + sql.text + ")";
    where.params.insert(where.params.end(), sql.params.begin(), sql.params.end());
  }
  if (!where.text.empty()) where.text += ") ";
  return where;
}

// The column filters' rows as alternatives: " ((a and b) OR (c))", each criterion's operands
// bound. A criterion that is not of the filter language is refused as a syntax error.
dao::BoundSql GridBinding::ColumnFilterCondition(const std::string& dataTable) const {
  dao::BoundSql condition;
  const int rows = m_colFilters.At(0).NumberOfRows();
  auto fieldOf = [&](const std::string& key) {
    if (key == "CaseScenario") return std::string(InResults() ? "CaseName" : "ScenarioName");
    if (key == "Parameter") return dao::QuoteIdent(dataTable) + ".Parameter";
    return key;
  };
  for (int r = 1; r <= rows; ++r) {
    std::string terms;
    for (const auto& entry : m_colFilters) {
      const std::string criterion = entry.item.FilterRows(r);
      if (criterion.empty()) continue;
      const dao::BoundSql sql = CriterionCondition(criterion);
      terms += (terms.empty() ? "" : " and ") + fieldOf(entry.item.ItemName()) + " " + sql.text;
      condition.params.insert(condition.params.end(), sql.params.begin(), sql.params.end());
    }
    condition.text += (r == 1 ? "((" : " OR (") + terms + ")";
  }
  if (!condition.text.empty()) condition.text += ")";
  return condition;
}

}  // namespace paramgrid
