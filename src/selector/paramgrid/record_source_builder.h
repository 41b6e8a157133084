#pragma once
// The description of a parameter grid's rows and the look of its columns: the record source a
// reload hands the grid (select list, tables, conditions with their bound values, order;
// grid/sheet_grid_record_source.h) and the count of the row-limit prompt from the same
// description; the column widths by column kind, the columns hidden on the user's request, the
// header styles, and the captions of the key columns by what the shown parameters hold there; and
// the row comparison across cases of Results with the test of one row against the column filters.

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "grid/sheet_grid_record_source.h"
#include "platform/dao/sql_text.h"
#include "platform/dao/value.h"
#include "selector/paramgrid/grid_binding.h"

namespace paramgrid {

class RecordSourceBuilder {
 public:
  explicit RecordSourceBuilder(const GridBinding& grid) : grid_(grid) {}

  // --- The rows ---
  // The selector's condition for this grid: its item lists in the cluster's Item column, or on the
  // stochastic tab the item list alone.
  dao::BoundSql ItemRegionCondition(const dao::BoundSql& selection) const;
  grid::RecordSource BuildRecordSourceSQL(const std::string& modeWord, const std::string& paramTable, bool captions,
                                          bool counting, const dao::BoundSql& overrideCondition) const;
  // The rows the grid would show for the selection condition (an empty text: the grid's own),
  // without its column filters. Errors reach the caller.
  long long CountNumberOfRowsFromSpreadRecordSource(const dao::BoundSql& condition) const;
  // A reload the database refused: a query too complex for it, or any other error of the reload.
  void ShowReloadError(const std::exception& error) const;
  // The grid column the rows are ordered by (0: parameter order).
  long SortColumn() const { return m_lSortCol; }
  void SetSortColumn(long column) { m_lSortCol = column; }
  // The LibraryOperator code whose rows alone are shown; empty for all rows.
  void SetOperatorFilter(const std::string& code) { m_sOperatorFilter = code; }

  // --- Columns ---
  // A new record source of `columns` columns: none of them is hidden.
  void ForgetHiddenColumns(size_t columns) { m_abColHidden.assign(columns + 1, false); }
  // After a user's drag of column Col (bRecord) or to re-apply: records the width of the column's
  // kind, shared by both grids, and applies every kind's width to this grid.
  void ColWidthChange(int Col, bool bRecord);
  void ApplyColumnWidths();
  // Apply one hide option of the grid popup to this grid.
  void SetHiddenRegionCol();
  void SetHiddenIEColumn();
  void SetHiddenEmptyNumericColumns();
  void ResetColumnHeaderStyles();
  // Captions each key column by what the shown parameters (the records' `recordParameters`, the
  // rows after them and the add row's list) hold there, hides the key columns none uses unless
  // filtered, then applies the hide options. byCluster False: the parameters of every cluster of
  // the grid kind.
  void SetKeyColumnCaptions(const std::string& paramTable, std::optional<bool> byCluster,
                            const std::vector<dao::Value>& recordParameters);

  // --- Row comparison ---
  // Results, "Hide Identical Rows": fills the grid's results work table from the plain query
  // `source` with the instances whose compared cases differ or that a compared case lacks.
  void BuildIdenticalRowsTemp(const grid::RecordSource& source);
  // Whether a data row of these keys passes the grid's column filters (items: Item1..Item6).
  bool RowMatchesFilter(const std::string& scenario, const std::string& parameter, const std::string& region,
                        const std::string& region2, const std::vector<std::string>& items) const;

 private:
  size_t ComparedCaseCount() const;
  static dao::BoundSql StochasticItemCondition(const dao::BoundSql& condition);
  bool ColumnHidden(int col) const;
  // Hides or shows a grid column and records what the grid reports.
  void HideColumn(int col, bool hidden);
  bool ColumnHasNoFilter(int position) const;

  const GridBinding& grid_;
  std::string m_sOperatorFilter;
  std::vector<bool> m_abColHidden;  // per grid column
  long m_lSortCol = 0;
};

}  // namespace paramgrid
