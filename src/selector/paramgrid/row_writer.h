#pragma once
// The rows of a parameter grid and what the user writes into them: the look of every row, a
// changed cell saved or turned into a new row of the edited scenario, the add row's record, the
// deletion of whole rows, the direct edit of a key cell through its drop-down, a row's details and
// comment, the pick of a drop-down cell's entry from their descriptions, the paste of the
// clipboard's lines, the arithmetic functions on the selection, and the capacity unit of a process
// with the unit-conflict check of a new row.

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "grid/clipboard_text.h"
#include "grid/grid_functions.h"
#include "selector/paramgrid/add_row_editor.h"
#include "selector/paramgrid/grid_binding.h"

namespace core {
struct UnitConflictRequest;
}

namespace paramgrid {

// What a row writer asks of the controller that owns it.
struct RowWriterHooks {
  // Reloads the grid after a change of the rows it shows.
  std::function<void()> reload;
  // Whether a data row of these keys passes the grid's column filters (items: Item1..Item6).
  std::function<bool(const std::string& scenario, const std::string& parameter, const std::string& region,
                     const std::string& region2, const std::vector<std::string>& items)>
      rowMatchesFilter;
  // The unit-conflict check of a row before it is written (RowWriter::UnitConflictCheck unless
  // the controller stands in).
  std::function<bool(const std::string& parameter, const std::string& region, const std::vector<std::string>& items)>
      unitConflictCheck;
};

class RowWriter {
 public:
  RowWriter(const GridBinding& grid, AddRowEditor& addRow, RowWriterHooks hooks)
      : grid_(grid), addRow_(addRow), hooks_(std::move(hooks)) {}

  // --- Rows ---
  // Marks, details buttons, decimals, locks and colours of every row: whole-grid settings and a
  // row rule that derives each row's from its cells.
  void FormatDataRows();
  // The background of rows that cannot be edited, and the grid lines: the filter colours while
  // the column filters are applied.
  std::int32_t GetRowBackColor() const;
  std::int32_t GetGridLineColor() const;
  void ClearAddRowChangeFlags();
  // A change of the cells Col to Col2 of Row: a row of the edited scenario is saved (tagged "U"
  // unless "N") and the scenario stamped; a row of another scenario becomes a new row of the
  // edited scenario and the grid reloads; a key cell of the add row goes to the add row.
  void ChangeData(int Col, int Col2, int Row);
  // Grid row Row as a new record of the edited scenario; refusals are reported.
  void AddRecord(int Row);
  // Deletes the selected whole rows of the edited scenario after a confirmation, in one
  // transaction. False when the selection holds value cells only (or nothing): the caller clears
  // them.
  bool RemoveRecord();
  // One row for the confirmation of its deletion: parameter, regions and used items.
  std::string DescribeRow(int Row) const;
  // A new record of the edited scenario from cell values by grid column (1 to DataCols(); entry 0
  // unused): no I/E default, no stamp; the caller reloads. Refusals are reported and give false.
  bool AddRecord2(const std::vector<std::string>& Values);

  // --- Direct edit of a key cell ---
  // Opens the key cell's drop-down when the row and column allow a direct edit; True when it did.
  bool DirectCellEdit(int Row, int Col);
  // The grid writes a cell: the pending direct edit's cell stamps the edited scenario.
  void DataFill(int Col, int Row, int DataType, bool fGetData, bool& Cancel);
  // A click elsewhere than the key cell under a direct edit closes that edit.
  void EndPendingEditElsewhere(int Col, int Row);
  // A reload drops the pending direct edit.
  void ForgetPendingEdit() { m_bMarkPending = false; }

  // --- Details and descriptions of a cell ---
  // Parameter Details of a data row with its comment, which a row of the edited scenario may
  // change.
  void ShowParameterDetails(int Row);
  // View Descriptions on a drop-down cell: Mode 0 the add row, 1 a key cell under a direct edit.
  // The pick goes into the cell as a change of it.
  void RightClickUpdateCell(int Col, int Row, int Mode);

  // --- Paste and functions ---
  // The clipboard's lines as new rows of the edited scenario (the first field of a line, the row
  // header, is dropped; the others fill the columns from 1): all or nothing in one transaction,
  // refused lines listed with their numbers and reasons; then the grid reloads.
  void PasteClipboard();
  // The clipboard the paste reads; the system clipboard until set.
  void SetClipboard(grid::ClipboardText* clipboard) { m_clipboard = clipboard; }
  // The part of sText before the first sSeparator, which sText loses with the separator; the
  // whole text when there is none.
  static std::string SplitOff(std::string& sText, const std::string& sSeparator);
  // The arithmetic function of key code Code (113 to 122, grid/grid_functions.h) on the grid's
  // selection, all rows written in one transaction; every outcome is told by message boxes.
  void ApplyFunctionToSelection(int Code);

  // --- The capacity unit of a process ---
  // Sets the leading number of the text as the value of the process's capacity-parameter row of
  // the edited scenario shown in the grid, or adds the row. False when the new row was refused.
  bool UpdateCAPUNIT(const std::string& sItem, const std::string& sRegion, const std::string& sCapunitValue);
  // Adds the process's capacity-parameter row and reloads the grid; false when it was refused.
  bool NewCAPUNIT(const std::string& sItem, const std::string& sRegion, const std::string& sCapunitValue);
  // The unit of items[itemPosition] (items[0] becomes "_") for the unit component, in any region;
  // "{<component>unit}" for an empty item, "{<component>unit for <item>}" for an item without it.
  void UnitLookupMoved(const std::string& unitComponent, int itemPosition, std::vector<std::string>& items,
                       std::string& unitId, std::string& unitDescription) const;
  // A row that binds a technology (items[0]) to a commodity (items[1]) under a rule of
  // tblUNITCONFLICTCHECK: the technology's unit follows the commodity's, through the unit-conflict
  // dialog when the capacity is affected. False when the row must not be written (the dialog
  // cancelled, or its changes refused).
  bool UnitConflictCheck(const std::string& parameter, const std::string& region,
                         const std::vector<std::string>& items);

 private:
  // The Parameter Details text of a data row; nullopt (after a message) when its parameter has
  // no definition.
  std::optional<std::string> ParameterDetails(int Row) const;
  // The row's comment (deleted when empty) and its HasComment in one transaction; a failure is
  // reported and the grid shows what is stored.
  void WriteRowComment(int Row, const std::string& commentTable, const dao::BoundSql& where, bool exists,
                       const std::string& comment);
  // The values the key cell may take, TAB after each.
  std::string BuildDirectEditList(int Row, int Col, const std::string& sCurrent) const;
  void AfterDirectEditSave(int Col, int Row);
  // Closes the pending direct edit and makes (Col, Row) the current cell.
  void EndDirectCellEdit(int Row, int Col);
  bool SettleUnitConflict(const core::UnitConflictRequest& request);
  // AddRecord's parts: the insert, which raises the database's refusal, and what follows a
  // written record (the add row's memory, the tabs' modified items, the stamp).
  void InsertNewRecord(int Row);
  // The message of a refused new record: "AddRecord" or "AddRecord2" names the caller.
  void ReportNewRecordRefusal(const std::exception& error, const std::string& parameter,
                              const std::vector<std::string>& items, const std::string& where) const;
  // The same for grid row Row saved as a new record: its parameter and item columns.
  void ReportRowRefusal(const std::exception& error, int Row) const;
  void AfterNewRecord(int Row);
  // Flags the cells Col to Col2 of a row of the edited scenario, tags it "U" unless "N" and
  // writes it; raises the database's refusal.
  void SaveEditedRow(int Col, int Col2, int Row);
  // A typed constant: its value when numeric; a text that is not a number is refused with a
  // message, an empty one silently.
  bool ValidateNumericEntry(const std::string& sEntry, double& dValue) const;
  std::string FieldOfDataColumn(int col) const;
  void RegisterNewRecord(const std::string& parameter, const std::string& region,
                         const std::vector<std::string>& items) const;

  const GridBinding& grid_;
  AddRowEditor& addRow_;
  RowWriterHooks hooks_;
  // The key cell under a direct edit, and whether the grid has just written it.
  bool m_bMarkPending = false;
  int m_lMarkRow = 0;
  int m_lMarkCol = 0;
  bool m_bDirectEditWritten = false;
  // The last entries of the arithmetic functions' prompts: growth, multiplier, divisor, addend.
  grid::FunctionInputs m_asFunctionInputs;
  grid::ClipboardText* m_clipboard = nullptr;
};

}  // namespace paramgrid
