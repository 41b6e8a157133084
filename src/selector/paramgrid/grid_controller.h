#pragma once
// The controller of one data grid of the data page. Each tab's selector owns two: the time-series
// one on the grid vasT and the time-independent one on vasTID; every tab's pair drives the same
// two grids, and only the visible tab's pair acts on them. The sheet grid facade is both the grid
// and its data control.
//
// A reload (ChangeItem) describes the grid's rows in parts (select list, tables, conditions with
// their bound values, order; grid/sheet_grid_record_source.h): the grid reads its rows from that
// description, and the row-limit prompt counts with the same description.
//
// Grid columns: 0 row header, 1 scenario (case in Results), 2 parameter, 3 decimals, 4 region,
// 5 second region, 6..11 Item1..Item6, 12 the value (time-independent) or the I/E code (time
// series of a database with it), then the years; in the data modes LibraryOperator and HasComment
// follow the counted columns.
//
// The add row (Edit Data, the last row) is built from combo cells: the parameter, then the key
// columns the parameter uses, with the value cells from the BASE row or the defaults
// (paramgrid/add_row_editor.h). The key columns are captioned by what the shown parameters hold
// there.

#include <cstdint>
#include <string>
#include <vector>

#include "grid/sheet_grid_record_source.h"
#include "platform/dao/sql_text.h"
#include "platform/dao/value.h"
#include "selector/grid_target.h"
#include "selector/paramgrid/add_row_editor.h"
#include "selector/paramgrid/grid_binding.h"
#include "selector/paramgrid/grid_controller_inputs.h"
#include "selector/paramgrid/grid_placement.h"
#include "selector/paramgrid/record_source_builder.h"
#include "selector/paramgrid/region_trade_copier.h"
#include "selector/paramgrid/row_writer.h"

namespace grid {
class SheetGrid;
}

// The controller owns the grid binding and its parts: the record source builder, the add-row
// editor, the row writer, the region and trade copier and the grid's place on the data page. The binding is a base, so that the
// controller reads the members it shares with its parts as its own.
class CTable : public selector::GridTarget, private paramgrid::GridBinding {
 public:
  // The ten column filters, empty; clicks stamped from now; the column widths read from the
  // settings. The controller reads the model, the settings, the selection and the data mode
  // through `inputs`.
  explicit CTable(grid::ControllerInputs inputs);
  ~CTable() override = default;

  using GridBinding::Prompt;

  // Binds the controller to its grid: the time-independent one when bTID. The first controller
  // on a grid gives it its one-time settings and records its place.
  void Construct(bool bTID, grid::SheetGrid* datTable, grid::SheetGrid* vasTable);
  // The tab's selector and its component letter ("P" on the parameter tab, "H" on the trade tab).
  void AddToSelector(const std::string& sComponent1, selector::SelectorState* cSel);

  using GridBinding::ClusterItemPos;
  using GridBinding::Cluster;
  using GridBinding::DataCols;
  using GridBinding::ResultsCols;
  using GridBinding::Selector;
  using GridBinding::Tabtype;
  using GridBinding::TIDSetting;
  using GridBinding::vasTable;
  // The name of the grid: "vasT" or "vasTID".
  std::string id() const override;
  // Data rows, and the add row in Edit Data.
  int MaxRows() const override;

  // --- The database and the cluster (paramgrid/grid_binding.h) ---
  using GridBinding::ChangeCluster;
  using GridBinding::ChangeDatabase;

  // --- Reload ---
  // Reloads the grid for its selector's selection, the data mode, the cluster, the scenarios or
  // cases shown, the column filters and the sort. True when the grid shows no row. keepWorkTables:
  // a re-sort in Results reads the identical-rows table as it is. The set flags and the trade-tab
  // flag have no effect.
  bool ChangeItem(const dao::Value& groupFlags = {}, bool keepWorkTables = false, bool fromTradeTab = false);
  // The description of the rows, the sort, the operator filter and the columns' look.
  paramgrid::RecordSourceBuilder& Source() { return m_source; }
  // The LibraryOperator code whose rows alone are shown (empty for all rows), then the grid reloads.
  void FilterParamRecordsByOperator(const std::string& code) override;
  // The work across regions on the selected whole rows, and the check of a bilateral trade row.
  paramgrid::RegionTradeCopier& Copier() { return m_copier; }
  void ChangeUtoLforLibParams() override { m_copier.ChangeUtoLforLibParams(); }
  void CopyLocalParamsToRegions() override { m_copier.CopyLocalParamsToRegions(); }
  void EditLibraryTechParams() override { m_copier.EditLibraryTechParams(); }
  // The add row of Edit Data.
  paramgrid::AddRowEditor& AddRow() { return m_addRow; }
  void SetAddRowCaption() override { m_addRow.SetAddRowCaption(); }

  // --- Place on the data page ---
  // Shown or hidden, enlarged over the data frame or in its designed slot.
  paramgrid::GridPlacement& Place() { return m_place; }

  // --- Clicks and the grid popup ---
  // The stamp of the last click on the grid; both controllers of a tab start with the same stamp
  // and every click gets a later one than any before, so ties never happen after a click.
  std::int64_t LastClicked() const override { return m_dtLastClicked; }
  void StampClick();
  void SetPopupAction(int action) override { m_iPopupAction = action; }
  // A click: on a key column's heading it sorts by that column (other headings beep), on the
  // corner it enlarges or restores the grid, on an item or I/E cell of an editable row it opens
  // the cell's drop-down (a direct edit), on a row's details button it shows the row's
  // Parameter Details with its comment, which a row of the edited scenario may change.
  void Click(int Col, int Row) override;
  // A plain right click: works out the grid popup's entries for the cell and the selection,
  // shows the popup through the main window and then carries out the chosen PopupAction (1 and
  // 2 View Descriptions on the add row or a key cell, 3 Parameter Details).
  void RightClick(int Col, int Row, int MouseX, int MouseY) override;
  // The text tip of a cell: the description of what it names.
  void TextTipFetch(int Col, int Row, std::string& TipText, bool& ShowTip) override;
  // The grid writes a cell: the pending direct edit's cell stamps the edited scenario.
  void DataFill(int Col, int Row, int DataType, bool fGetData, bool& Cancel) override {
    m_rows.DataFill(Col, Row, DataType, fGetData, Cancel);
  }

  // --- Column filters (paramgrid/grid_binding.h) ---
  using GridBinding::BuildFilterRowsWhere;
  using GridBinding::FilterApplied;
  using GridBinding::FilterBySelection;
  using GridBinding::Filters;
  using GridBinding::SetFilterApplied;
  bool FilterEmpty() const override { return GridBinding::FilterEmpty(); }

  // --- Rows and cell edits ---
  // The rows and what the user writes into them.
  paramgrid::RowWriter& Rows() { return m_rows; }
  void ChangeData(int Col, int Col2, int Row) override { m_rows.ChangeData(Col, Col2, Row); }
  // A double click on a cell: on the add row's header it adds the row, on a data row's header it
  // deletes the selected rows; other cells do nothing.
  void SpreadDblClick(int Col, int Row) override;
  // A key pressed in the grid, as the grid reports it (grid/sheet_grid_key_codes.h): Insert, Down
  // and Right add the add row, Delete deletes rows or clears values, F2 to F11 run the
  // arithmetic functions. KeyCode set to 0 swallows the key.
  void KeyDown(int& KeyCode, int Shift) override;
  using GridBinding::IsAddRow;
  using GridBinding::IsEditableRow;
  using GridBinding::IsEditableScenario;

  // --- Columns ---
  void ColWidthChange(int Col, bool bRecord) override { m_source.ColWidthChange(Col, bRecord); }
  // Toggle one hide option and apply it through the selector's grids.
  void PopupHideRegionCol() override;
  void PopupHideEmptyNumericColumns() override;
  void PopupHideIEColumn() override;

  // --- Compulsory rows ---
  // The grid goes to the cluster, then its add row writes the item's compulsory rows
  // (paramgrid/add_row_editor.h).
  bool CreateItem(int nCluster, const std::string& sNewItem, const std::string& sRegion, std::int32_t lNewFlags,
                  const std::string& sCapunitValue);

 private:
  void RunPopupAction(int Col, int Row);

  // A row that binds a technology (items[0]) to a commodity (items[1]) under a rule of
  // tblUNITCONFLICTCHECK: the technology's unit follows the commodity's, through the unit-conflict
  // dialog when the capacity is affected. False when the row must not be written (the dialog
  // cancelled, or its changes refused). Virtual, as is RowMatchesFilter, so that tests stand in.
  virtual bool UnitConflictCheck(const std::string& parameter, const std::string& region,
                                 const std::vector<std::string>& items) {
    return m_rows.UnitConflictCheck(parameter, region, items);
  }
  // Whether a data row of these keys passes the grid's column filters (items: Item1..Item6).
  virtual bool RowMatchesFilter(const std::string& scenario, const std::string& parameter, const std::string& region,
                                const std::string& region2, const std::vector<std::string>& items) const {
    return m_source.RowMatchesFilter(scenario, parameter, region, region2, items);
  }

  std::int64_t m_dtLastClicked = 0;
  int m_iPopupAction = 0;
  paramgrid::RecordSourceBuilder m_source;
  paramgrid::RegionTradeCopier m_copier;
  paramgrid::AddRowEditor m_addRow;
  paramgrid::RowWriter m_rows;
  paramgrid::GridPlacement m_place;
};
