#pragma once
// The sheet grid: the data grid of every window, as its controller sees it. One SheetGrid stands
// behind each grid view (see grid/forms/sheet_grid_view.h); it holds no widget itself, so a
// controller such as the parameter grid's works on it without a screen.
//
// Numbering. Everything here is in the grid's numbering: column 0 is the row header, row 0 the
// column headers, data cells are columns 1 to MaxCols() and rows 1 to MaxRows(). Block arguments
// take -1 for every row (col1 = col2 = -1: whole rows) or every column (row1 = row2 = -1).
//
// Unbound, the grid holds its cells: counts and texts are set in code (dialog grids such as the
// filter criteria grids). Bound, it shows the rows of a record source on a database connection,
// read lazily a block at a time, and writes a user's edits back to the base table only when asked:
//
//   grid.SetRecordSource(db, source);
//   grid.Refresh();                                  // counts; MaxRows() becomes RecordCount()
//   grid.SetMaxRows(grid.RecordCount() + 1);         // an add row after the records (Edit Data)
//   ... the user edits a cell: the listener's Change(col, row) ...
//   grid.SetChangeFlag(col, row, true);
//   grid.SaveRow(row);                               // DataFill per flagged cell, then one UPDATE
//
// Events reach the listener (grid/sheet_grid_listener.h). Texts set in code raise none.
// Errors of the database come as dao::DbError with the old engine's numbers (3022, 3201, 3078,
// 3360, ...); a failed refresh or write leaves the grid as it was.

#include <QItemSelectionModel>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid/sheet_grid_cells.h"
#include "grid/sheet_grid_formats.h"
#include "grid/sheet_grid_listener.h"
#include "grid/sheet_grid_types.h"
#include "grid/sheet_grid_view_port.h"

namespace grid {

class SheetGridModel;

class SheetGrid {
 public:
  SheetGrid();
  ~SheetGrid();
  SheetGrid(const SheetGrid&) = delete;
  SheetGrid& operator=(const SheetGrid&) = delete;

  void SetListener(SheetGridListener* listener) { listener_ = listener; }
  SheetGridListener* Listener() const { return listener_; }

  // --- Record source (bound mode) ---------------------------------------------------------------
  // Binds the grid to `source` on `db` (which must outlive the binding); rows are read at the
  // next Refresh. An empty source binds to no rows.
  void SetRecordSource(dao::Database& db, RecordSource source);
  // Counts again and drops every held row, text, change flag and the settings of rows and cells
  // (those of the grid and of columns stay); MaxRows() becomes the count.
  // Raises the query's error (3078, 3360, ...) and then leaves the grid as it was.
  void Refresh();
  long long RecordCount() const;
  // Unbound again, without rows.
  void ClearRecordSource();
  bool IsBound() const;
  // What the record source has read (blocks, snapshots), for tests and benchmarks.
  const FetchLog* ReadLog() const;
  // Each value that column `col` holds in the records, every spelling once, read with the snapshot
  // of the row order or one query rather than row by row; texts set on cells are not among them.
  // Nothing when unbound.
  std::vector<dao::Value> DistinctRecordValues(int col);

  // --- Counts -------------------------------------------------------------------------------------
  int MaxRows() const;
  // Bound: min(rows, records) record rows, then unbound rows (the add row) held by the grid. Rows
  // past a smaller count lose their texts and settings.
  void SetMaxRows(int rows);
  int MaxCols() const;
  void SetMaxCols(int cols);  // unbound grids; a bound grid has its source's columns

  // --- Texts ----------------------------------------------------------------------------------------
  // As shown: Null empty, Yes/No "True"/"False", fractions with the cell's decimals (C locale).
  std::string CellText(int col, int row) const;
  // The cell's value: the text set over it, else the value read from the database; a number
  // cell's read as a number.
  dao::Value CellValue(int col, int row) const;
  // Sets a cell's text in code: no event, no change flag.
  void SetCellText(int col, int row, const std::string& text);
  // The texts of a block: TAB between cells, CR LF between rows.
  std::string BlockText(int col1, int row1, int col2, int row2) const;
  // Empties the cells of a block in code.
  void ClearBlockText(int col1, int row1, int col2, int row2);

  // --- Change flags and writes (bound mode) ------------------------------------------------------
  bool ChangeFlag(int col, int row) const;
  void SetChangeFlag(int col, int row, bool changed);
  // Raises DataFill(col, row, type, False, Cancel) for each flagged cell of the row, then writes
  // the flagged columns (through the alias map; read-only columns never) in one UPDATE by the
  // row's original key, and clears the flags. The row keeps its place; after a write of a key
  // cell its key is the new one. Rows that are not record rows are not written.
  void SaveRow(int row);
  // Inserts a row into the base table: values by column caption or field name ("Scenario" writes
  // ScenarioName, "2005" T2005); an empty text goes in as Null; Empty values and read-only
  // columns (Decimals) are left out, so the table's defaults apply to the fields not given. The
  // grid shows the row after the next Refresh.
  void AddNew(const NamedValues& values);
  // Deletes a record row by its original key; it stays shown until the next Refresh.
  void DeleteRow(int row);

  // --- Cell settings (blocks take -1 for all) -------------------------------------------------------
  void SetCellKind(const Block& block, CellKind kind);
  CellKind CellKindAt(int col, int row) const;
  void SetButtonCaption(const Block& block, const std::string& caption);
  std::string ButtonCaption(int col, int row) const;
  // Drop-down entries as text with a TAB after each entry.
  void SetComboList(const Block& block, const std::string& tabList);
  std::string ComboList(int col, int row) const;
  int ComboIndex(int col, int row) const;  // -1 for none
  void SetComboIndex(int col, int row, int index);
  // Chooses entry `index` of a drop-down cell's list in code, as a user's pick would: the cell
  // shows the entry and keeps its index (-1 or an index past the list: no entry, an empty text).
  // No event and no change flag.
  void SetComboChoice(int col, int row, int index);
  // A drop-down cell that opens on one click instead of a click in the selected cell.
  void SetComboOpensOnClick(int col, int row, bool opens);
  void SetLock(const Block& block, bool locked);
  bool IsLocked(int col, int row) const;
  void SetBackColour(const Block& block, Colour colour);  // 0x00BBGGRR
  Colour BackColour(int col, int row) const;              // kDefaultBackColour when none was set
  void SetFontBold(const Block& block, bool bold);
  bool IsFontBold(int col, int row) const;
  void SetDecimals(const Block& block, int decimals);
  int Decimals(int col, int row) const;
  // Any of the settings at once.
  void Apply(const Block& block, const FormatPatch& patch);
  // A rule that derives a row's settings and header text from its cells when the row is shown;
  // it counts as set now (later settings win over it). Asked again when the row's cells change.
  void SetRowRule(RowRule rule);
  void ClearRowRule();

  // --- Headers and columns ---------------------------------------------------------------------------
  // The row-header text of a row, or of every row with -1 (marks, "Add", "CM").
  void SetRowHeaderText(int row, const std::string& text);
  std::string RowHeaderText(int row) const;
  // Captions of columns: bound, the source's aliases (else the expressions) until set here.
  void SetColumnCaption(int col, const std::string& caption);
  std::string ColumnCaption(int col) const;
  void SetHeaderAlignment(int col1, int col2, HeaderAlign align);
  void SetColumnHidden(int col, bool hidden);
  bool IsColumnHidden(int col) const;
  // A hidden row is not shown and never part of a selection block.
  void SetRowHidden(int row, bool hidden);
  bool IsRowHidden(int row) const;
  // The leading columns 1 to `count` stay in view when the grid scrolls sideways (0: none).
  void SetFrozenColumns(int count);
  int FrozenColumns() const { return frozenColumns_; }
  // Widths in characters of "0" in the grid's font: a column n characters wide shows a number of n
  // digits and its decimal point between the cell's margins; one narrower than a character shrinks
  // in proportion. Column 0 is the row-header column; -1 sets every column.
  void SetColWidth(int col, double characters);
  double ColWidth(int col) const;
  // Widens each shown column of col1..col2 that is narrower than its widest shown text (in its own
  // font and format) to that text; none narrows. Without a view nothing changes.
  void WidenColumnsToText(int col1, int col2);
  // The same for the columns' captions.
  void WidenColumnsToCaptions(int col1, int col2);
  double ColWidthToTwips(double characters) const;
  double TwipsToColWidth(double twips) const;

  // --- The grid as a control ------------------------------------------------------------------------
  void SetGridLineColour(Colour colour);
  Colour GridLineColour() const { return gridLineColour_; }
  // The whole grid's tool tip ("0 records returned").
  void SetToolTip(const std::string& text);
  const std::string& ToolTip() const { return toolTip_; }
  // Stops and resumes repainting.
  void SetRedraw(bool redraw);
  bool Redraw() const { return redraw_; }
  void SetVisible(bool visible);
  bool IsVisible() const;
  QRect Geometry() const;  // pixels in the parent
  void SetGeometry(const QRect& rect);
  void BringToFront();
  void SetFocus();
  // Marks that a controller has given the grid its one-time settings.
  bool IsSetUp() const { return setUp_; }
  void MarkSetUp() { setUp_ = true; }
  // Text tips: TextTipFetch after the mouse rests `delayMs` on a cell while enabled.
  void SetTextTips(bool enabled, int delayMs);
  bool TextTipsEnabled() const { return tipsEnabled_; }
  int TextTipDelay() const { return tipDelay_; }
  // Typed keys of the cells of a column go through `rule` while a cell is edited; the rule and the
  // editor speak through `prompt`.
  void SetKeyRule(ui::Prompt& prompt, int col, KeyRule rule);
  const ColumnKeyRule* KeyRuleOf(int col) const;
  // The most characters an edit of a column's cells takes; 0 for no limit.
  void SetMaxEditLength(int col, int length);
  int MaxEditLength(int col) const;

  // --- Selection and active cell -----------------------------------------------------------------------
  // The blocks the user made, in order: whole rows with columns -1, whole columns with rows -1.
  // The active cell alone is no block.
  std::vector<Block> SelectedBlocks() const;
  bool IsBlockSelected() const { return !SelectedBlocks().empty(); }
  // The last block made, or the active cell when there is none.
  Block SelBlock() const;
  void ClearSelection();
  // Selects one block in place of the selection (-1 as in block setters).
  void SetSelection(const Block& block);
  // The active cell; (0, 0) when there is none.
  Cell ActiveCell() const;
  // Moves the active cell in code (no LeaveCell); columns and rows below 1 mean the first.
  void SetActiveCell(int col, int row);
  void ShowCell(int col, int row);  // scrolls it into view
  void StartEdit();                 // edits the active cell
  bool IsEditing() const;           // a cell's editor is open (never without a view)

  // --- For the view ------------------------------------------------------------------------------------
  SheetGridModel& Model() { return *model_; }
  QItemSelectionModel& Selection() { return *selection_; }
  void SetView(SheetGridViewPort* view);
  // The view reports what the user did; each raises the listener's event.
  void UserClick(int col, int row);
  void UserDblClick(int col, int row);
  void UserRightClick(int col, int row, int x, int y);
  // False when the listener swallowed the key.
  bool UserKeyDown(int qtKey, int qtModifiers);
  void UserResizedColumns(int col1, int col2);
  void UserRestsOn(int col, int row);
  // False when the listener keeps the active cell.
  bool UserLeavesCell(int newCol, int newRow);

 private:
  int PixelsOf(double characters) const;
  double CharactersOf(double pixels) const;
  // Widens each shown column of col1..col2 to the pixels `needed` gives it, when it is narrower.
  void WidenColumnsTo(int col1, int col2, const std::function<int(int col)>& needed);
  void ApplyLayoutToView();
  void AfterReset();
  Block Normalised(const Block& block) const;

  std::unique_ptr<SheetGridModel> model_;
  std::unique_ptr<QItemSelectionModel> selection_;
  SheetGridListener* listener_ = nullptr;
  SheetGridViewPort* view_ = nullptr;
  std::vector<bool> hidden_;     // by grid column
  std::vector<bool> hiddenRows_;  // by grid row
  int frozenColumns_ = 0;
  std::vector<double> widths_;   // by grid column, characters; < 0 not set
  std::vector<ColumnKeyRule> keyRules_;
  std::vector<int> maxEditLengths_;  // by grid column
  Colour gridLineColour_ = 0x00808080;
  std::string toolTip_;
  bool redraw_ = true;
  bool visible_ = true;
  QRect geometry_;
  bool setUp_ = false;
  bool tipsEnabled_ = false;
  int tipDelay_ = 500;
};

}  // namespace grid
