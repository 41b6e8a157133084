#pragma once
// What the parts of one parameter grid share: what the main window hands its controller, the grid
// it drives, whether that is the time-independent grid, the tab's selector and the counted columns.
// The controller (CTable) owns it and hands it to its parts, which read it at each use: the
// controller sets the grid when it is bound; the binding counts the columns when a database opens,
// keeps the chosen cluster and takes the selection at each reload.

#include <string>
#include <vector>

#include "grid/display_filter.h"
#include "platform/dao/keyed_collection.h"
#include "platform/dao/sql_text.h"

#include "selector/paramgrid/grid_controller_inputs.h"

namespace dao {
class Database;
}
namespace grid {
class SheetGrid;
}
namespace selector {
class SelectorState;
}
namespace ui {
class Prompt;
}

namespace paramgrid {

struct GridBinding {
  // The ten column filters, empty.
  explicit GridBinding(grid::ControllerInputs inputs);

  // The prompt of the controller's services, through which it speaks.
  ui::Prompt& Prompt() const;
  database::OpenModel& Model() const { return m_inputs.model(); }
  dao::Database& Db() const;
  int DataMode() const { return m_inputs.dataMode; }
  bool InResults() const;
  bool TimesFamily() const { return core::IsTimesFamily(m_inputs.settings.Family); }
  // The time-series grid's last column before the years in the data modes: 12 with the I/E column.
  int KeyColumnCount() const;

  grid::SheetGrid* vasTable() const { return m_vasTable; }
  // The name of the grid: "vasT" or "vasTID".
  std::string GridName() const;
  bool TIDSetting() const { return m_bTID; }
  const std::string& Tabtype() const { return m_sComponent; }
  selector::SelectorState* Selector() const { return m_cselParent; }
  // The counted columns: up to the last value column, in the data modes and in Results.
  int DataCols() const { return m_nDataCols; }
  int ResultsCols() const { return m_nResultsCols; }
  int Cluster() const { return m_nCluster; }
  const std::string& ClusterItemPos() const { return m_sClusterItemPos; }

  // Counts the grid's columns for the open database; loads no rows.
  void ChangeDatabase();
  // Points the grid at one of the tab's parameter clusters (tblCLUSTERS) and so at the Item
  // column of the cluster's items; an unknown cluster is reported and changes nothing.
  void ChangeCluster(int nCluster);
  // A reload takes the tab selector's selection; `regionItems` is its condition for this grid.
  void TakeSelection(const dao::BoundSql& regionItems);

  // Edit Data, a data row, and the row's scenario is the edited one; sOperator gets its tag.
  bool IsEditableRow(int row, std::string& sOperator) const;
  bool IsEditableScenario(const std::string& sScenario) const;
  // The last row in Edit Data.
  bool IsAddRow(int row) const;
  bool OnParameterTab() const;
  bool OnTradeTab() const;
  bool OnStochasticTab() const;

  // --- The column filters ---
  // Whether the column filters narrow the rows, for the current data mode.
  bool FilterApplied() const;
  // Stores the flag for the current data mode; an empty filter is never applied.
  void SetFilterApplied(bool bNewValue);
  // No column has a single filter text and the row comparison shows all rows.
  bool FilterEmpty() const;
  // The column filters, their captions taken from the grid's header first; the grid's own
  // objects, so that what the caller writes changes the grid's filter.
  dao::KeyedCollection<DisplayFilter>& Filters();
  // The text of the first selected cell becomes its column's only filter text; False outside the
  // filterable columns (1, 2, 4 to 11) and the header row.
  bool FilterBySelection();
  // The condition that one column filter's rows put on `fieldExpr`, with its bound values:
  // " AND ((f c1) OR (f c2)) "; the empty text when a row leaves the column free or there is no
  // row.
  dao::BoundSql BuildFilterRowsWhere(const std::string& fieldExpr, const std::string& key) const;
  // The column filters' rows as alternatives on the fields of `dataTable`: " ((a and b) OR (c))",
  // each criterion's operands bound.
  dao::BoundSql ColumnFilterCondition(const std::string& dataTable) const;
  // A stored criterion as the condition after a field, operands bound; a criterion outside the
  // filter language raises the syntax error 3075.
  static dao::BoundSql CriterionCondition(const std::string& criterion);
  // The column filter at a 0-based place of m_colFilters.
  DisplayFilter& FilterAt(int index);

  grid::ControllerInputs m_inputs;
  selector::SelectorState* m_cselParent = nullptr;
  std::string m_sComponent;
  grid::SheetGrid* m_datTable = nullptr;
  grid::SheetGrid* m_vasTable = nullptr;
  bool m_bTID = false;
  std::string m_sTablePrefix;
  int m_nDataCols = 0;
  int m_nResultsCols = 0;
  int m_nCluster = 0;
  std::string m_sClusterItemPos;
  // The selection as the last reload took it from the selector.
  dao::BoundSql m_sSQLRegionItems;
  bool m_bMultipleItemsSelected = false;
  int m_iNumItemsSelected = 0;
  dao::KeyedCollection<std::vector<std::string>> m_colRegionItemsSelected;
  dao::KeyedCollection<std::string> m_colRegionsSelected;
  std::string m_sItemRegion;
  bool m_bFilterAppliedData = false;
  bool m_bFilterAppliedResults = false;
  dao::KeyedCollection<DisplayFilter> m_colFilters;
  std::vector<std::string> m_asItemCols;  // "Item1" .. "Item6"
};

}  // namespace paramgrid
