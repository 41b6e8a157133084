// The grid's rows: how every row shows what kind of row it is (marks, details button,
// decimals, locks, colours), which rows can be edited, and what a changed cell does.
#include <exception>
#include <utility>

#include "core/data_modes.h"
#include "core/error_text.h"
#include "database/scenario_lookups.h"
#include "exchange/bilateral_trade_names.h"
#include "selector/paramgrid/row_writer.h"
#include "grid/grid_options.h"
#include "grid/grid_table_columns.h"
#include "grid/sheet_grid.h"
#include "platform/prompt/prompt.h"
#include "regions/item_region_key.h"
#include "selector/grid_page.h"
#include "services/services.h"
#include "selector/selector_state.h"

namespace {

using core::kEditData;
using core::kResults;
using grid::kDecimalsColumn;
using grid::kFirstItemColumn;
using grid::kLastKeyColumn;
using grid::kStandardDecimals;
using grid::kIncompleteItem;

// What the marks and formats of a data row depend on, taken when the rows are laid out.
struct RowLook {
  int dataMode = 0;
  // When set, the row has a single value, in column 12, and firstYear is not used.
  bool tid = false;
  int firstYear = 12;   // time series: the first year column
  int lastValue = 12;   // the last value column of the mode
  // One past the last data column, with commentColumn right after it: 15 data columns give 16 and
  // 17.
  int operatorColumn = 0;
  int commentColumn = 0;
  int records = 0;      // rows after the records are not data rows (the add row)
  std::string editScenario;
  grid::Colour rowColour = 0;  // of the rows that cannot be edited
  grid::Colour editColour = 0;
};

// A value cell that shows nothing: Null, or a text of nothing but tabs and line breaks.
bool Blank(const dao::Value& value) {
  if (value.IsNullOrEmpty()) return true;
  // A number is never blank, so a stored 0 counts as a value.
  if (value.Type() != dao::ValueType::Text) return false;
  // Spaces are not in the list: a cell holding just a space counts as filled, one holding just a
  // tab does not.
  return value.TextOr().find_first_not_of("\t\r\n") == std::string::npos;
}

// The row-header marks of a data row: its operator tag unless "N", "M" unless BASE, "?" when
// incomplete. Nothing in the Results mode.
std::string MarksOf(const RowLook& look, const grid::SheetGridRow& row) {
  if (look.dataMode == kResults) return "";
  // The text is built from the middle outwards: "M" first, the tag in front of it, "?" at the end.
  // A row outside BASE tagged "U" without values shows "UM?"; a complete "N" row in BASE shows
  // nothing.
  std::string marks = row.Text(1) != "BASE" ? "M" : "";
  const std::string tag = row.Text(look.operatorColumn);
  if (tag != "N") marks = tag + marks;
  bool incomplete = false;
  // The marker is looked for anywhere in the cell text, and the first item that holds it ends the
  // search.
  for (int c = kFirstItemColumn; c <= kLastKeyColumn && !incomplete; ++c)
    incomplete = row.Text(c).find(kIncompleteItem) != std::string::npos;
  if (!incomplete) {
    // Assumes the row incomplete until one filled value is found, so a single filled year is
    // enough. The search starts at firstYear, which leaves out the I/E cell: a row with nothing
    // but an I/E entry still gets "?".
    incomplete = true;
    for (int c = look.tid ? 12 : look.firstYear; c <= (look.tid ? 12 : look.lastValue) && incomplete; ++c)
      incomplete = Blank(row.Value(c));
  }
  return incomplete ? marks + "?" : marks;
}

// Returns just what differs from the sheet-wide settings made in FormatDataRows(); a row without
// differences comes back with its header alone.
grid::RowFormat FormatOf(const RowLook& look, const grid::SheetGridRow& row) {
  grid::RowFormat format;
  if (row.Row() > look.records) return format;  // the add row keeps its label and settings
  // In a time series with the I/E column the values start at 13, so that the parameter's decimals
  // do not apply to the I/E cell in column 12.
  const int valueStart = look.tid || look.dataMode == kResults ? 12 : look.firstYear;
  format.header = MarksOf(look, row);
  const dao::Value decimals = row.Value(kDecimalsColumn);
  // The standard number of decimals is already set for the whole value range, so a span is needed
  // just for another number.
  if (decimals.IsNumeric() && decimals.ToLong() != kStandardDecimals)
    format.spans.push_back({valueStart, look.lastValue, {.decimals = static_cast<int>(decimals.ToLong())}});
  // Replaces the "?" caption of the details button by "C" when the row's comment flag is set.
  if (look.dataMode != kResults && row.Value(look.commentColumn).BoolOr(false))
    format.spans.push_back({kDecimalsColumn, kDecimalsColumn, {.buttonCaption = std::string("C")}});
  // The sheet is locked as a whole, and this unlocks the values of rows in the edited scenario
  // from column 12, the I/E cell included. Their key columns stay locked.
  if (look.dataMode == kEditData) {
    if (row.Text(1) == look.editScenario)
      format.spans.push_back({12, look.lastValue, {.locked = false}});
    else if (look.rowColour != look.editColour)
      format.spans.push_back({1, -1, {.backColour = look.rowColour}});
  }
  return format;
}

}  // namespace

namespace paramgrid {

// --- Colours ---

std::int32_t RowWriter::GetRowBackColor() const {
  // Used for rows that cannot be edited and, outside the edit mode, for the whole sheet; the
  // colour also tells whether a filter is applied.
  const core::ProgramOptions& options = grid_.m_inputs.settings.Options;
  return grid_.FilterApplied() ? options.FilterColor : options.BrowseColor;
}

std::int32_t RowWriter::GetGridLineColor() const {
  const core::ProgramOptions& options = grid_.m_inputs.settings.Options;
  return grid_.FilterApplied() ? options.GridFilterColor : options.GridColor;
}

// --- Rows ---

void RowWriter::ClearAddRowChangeFlags() {
  if (grid_.DataMode() != kEditData) return;
  // In the edit mode the add row is the last row of the sheet. Its change flags are cleared, while
  // the text typed there is left alone.
  const int addRow = grid_.m_vasTable->MaxRows();
  for (int c = 1; c <= grid_.m_vasTable->MaxCols(); ++c) grid_.m_vasTable->SetChangeFlag(c, addRow, false);
}

// Sets defaults for the whole sheet first, then installs a rule that gives each data row its
// exceptions. Both halves rely on the same columns in `look`, so a change to the column layout has
// to reach both.
void RowWriter::FormatDataRows() {
  const core::Settings& settings = grid_.m_inputs.settings;
  const database::OpenModel& openModel = grid_.Model();
  const bool results = grid_.DataMode() == kResults;
  RowLook look;
  look.dataMode = grid_.DataMode();
  look.tid = grid_.m_bTID;
  // The I/E column, when the model has one, takes column 12 and moves the first year to 13.
  look.firstYear = openModel.Flags.IEColumn ? 13 : 12;
  look.lastValue = results ? grid_.m_nResultsCols : grid_.m_nDataCols;
  look.operatorColumn = grid_.m_nDataCols + 1;
  look.commentColumn = grid_.m_nDataCols + 2;
  look.records = static_cast<int>(grid_.m_vasTable->RecordCount());
  look.editScenario = grid_.m_inputs.selection.EditScenarioName();
  look.rowColour = GetRowBackColor();
  look.editColour = settings.Options.EditColor;

  // A row or column of -1 addresses the whole sheet in these calls.
  grid_.m_vasTable->SetRowHeaderText(-1, "");
  grid_.m_vasTable->SetCellKind({kDecimalsColumn, -1, kDecimalsColumn, -1}, grid::CellKind::Button);
  grid_.m_vasTable->SetButtonCaption({kDecimalsColumn, -1, kDecimalsColumn, -1}, "?");
  const int firstValue = grid_.m_bTID || results ? 12 : look.firstYear;
  grid_.m_vasTable->SetDecimals({firstValue, -1, look.lastValue, -1}, kStandardDecimals);
  grid_.m_vasTable->SetLock({-1, -1, -1, -1}, true);
  grid_.m_vasTable->SetBackColour({-1, -1, -1, -1}, grid_.DataMode() == kEditData ? look.editColour : look.rowColour);
  // The rule holds its own copy of `look`, since the local is gone when the sheet applies the rule
  // later. It does not notice a new mode, scenario or filter: this method must run again after
  // such a change.
  grid_.m_vasTable->SetRowRule([look](const grid::SheetGridRow& row) { return FormatOf(look, row); });
  // Moves to the last row, keeping the column, unless several items are selected.
  if (!grid_.m_bMultipleItemsSelected && grid_.m_vasTable->MaxRows() > 0)
    grid_.m_vasTable->SetActiveCell(grid_.m_vasTable->ActiveCell().col, grid_.m_vasTable->MaxRows());
}

// --- A changed cell ---

void RowWriter::ChangeData(int Col, int Col2, int Row) {
  // In the add row a changed key cell goes to the add row's own handling; a changed value cell
  // needs nothing here.
  if (grid_.IsAddRow(Row)) {
    if (Col <= kLastKeyColumn) {
      addRow_.KeyCellChanged(Col, Row);
    }
    return;
  }
  ClearAddRowChangeFlags();
  const std::string editScenario = grid_.m_inputs.selection.EditScenarioName();
  // A change in a row of another scenario does not alter that row: its contents become a new
  // record in the edited scenario. The reload follows even when the record was refused, so the
  // typed value does not stay in the foreign row.
  if (grid_.m_vasTable->CellText(1, Row) != editScenario) {
    AddRecord(Row);
    hooks_.reload();
    return;
  }
  // Cleared beforehand so that a flag left from an earlier change cannot count for this save.
  m_bDirectEditWritten = false;
  try {
    SaveEditedRow(Col, Col2, Row);
  } catch (const std::exception& error) {
    // The grid would go on showing what the database refused: say so and show what is stored.
    m_bDirectEditWritten = false;
    core::ShowWarning(grid_.Prompt(), core::UnexpectedErrorText("CTable::ChangeData", error));
    hooks_.reload();
    return;
  }
  // Reached just when the save succeeded; a refused change leaves the scenario unstamped.
  basGlob::StampScenarioModified(grid_.Db(), editScenario);
  // The exchange reads and clears the flag in one step, so the follow-up runs once for a save.
  if (std::exchange(m_bDirectEditWritten, false)) AfterDirectEditSave(m_lMarkCol, Row);
}

void RowWriter::SaveEditedRow(int Col, int Col2, int Row) {
  // Col to Col2 is inclusive, so one call can cover several neighbouring cells. The flags must be
  // set before SaveRow().
  for (int c = Col; c <= Col2; ++c) grid_.m_vasTable->SetChangeFlag(c, Row, true);
  const int operatorColumn = grid_.m_nDataCols + 1;
  // An edited row tied to the library becomes a user value: "L" turns into "U", while "N" stays
  // "N". The tag cell is flagged like the edited cells, so that it is saved with them.
  if (grid_.m_vasTable->CellText(operatorColumn, Row) != "N") {
    grid_.m_vasTable->SetCellText(operatorColumn, Row, "U");
    grid_.m_vasTable->SetChangeFlag(operatorColumn, Row, true);
  }
  grid_.m_vasTable->SaveRow(Row);
}

// --- A new record ---

// The field that grid column `col` (1 to grid_.m_nDataCols) shows in the data modes.
std::string RowWriter::FieldOfDataColumn(int col) const {
  // Columns count from 1, so entry 0 is just a filler. The tests below build on each other and
  // must keep their order.
  static const char* const kKeys[] = {"", "Scenario", "Parameter", "Decimals", "Region", "Region2"};
  if (col <= 5) return kKeys[col];
  if (col <= kLastKeyColumn) return grid_.m_asItemCols[static_cast<size_t>(col - kFirstItemColumn)];
  if (grid_.m_bTID) return "Value";
  const database::PeriodColumns& periods = grid_.Model().Periods;
  const bool ieColumn = grid_.Model().Flags.IEColumn;
  if (ieColumn && col == 12) return "I/E";
  // The first period is column 13 with the I/E column and 12 without it: with I/E, column 15 gives
  // index 2.
  return periods.PeriodColumnNames[static_cast<size_t>(col - (ieColumn ? 13 : 12))];
}

// Reports a refusal itself instead of passing it on, so ChangeData() carries on to its reload
// either way.
void RowWriter::AddRecord(int Row) {
  try {
    InsertNewRecord(Row);
  } catch (const std::exception& error) {
    ReportRowRefusal(error, Row);
    return;  // nothing was written: nothing to remember, register or stamp
  }
  AfterNewRecord(Row);
}

void RowWriter::ReportRowRefusal(const std::exception& error, int Row) const {
  std::vector<std::string> items;
  for (int c = kFirstItemColumn; c <= kLastKeyColumn; ++c) items.push_back(grid_.m_vasTable->CellText(c, Row));
  ReportNewRecordRefusal(error, grid_.m_vasTable->CellText(2, Row), items, "AddRecord");
}

void RowWriter::ReportNewRecordRefusal(const std::exception& error, const std::string& parameter,
                                    const std::vector<std::string>& items, const std::string& where) const {
  const core::ErrorInfo info = core::ErrorOf(error);
  if (info.number == dao::err::kDuplicateKey) {
    std::string text = parameter;
    // Names at most the first four items and leaves out "-": items "A", "-", "B" for parameter P
    // give "P, A, B already exists".
    for (size_t p = 0; p < 4 && p < items.size(); ++p)
      if (items[p] != "-") text += ", " + items[p];
    core::ShowWarning(grid_.Prompt(), text + " already exists, you cannot add it again!");
  } else if (info.number == dao::err::kRelatedRecordRequired) {
    core::ShowWarning(grid_.Prompt(), "You are attempting to add a new parameter which contains an invalid Item.",
                      "Invalid Item");
  } else {
    // Other errors are shown with their number and the name of the calling step; the icon is
    // milder for "AddRecord" than for other callers.
    const std::string number = std::to_string(info.number);
    grid_.Prompt().Say(where + " Error: " + number + " " + info.description, ui::Buttons::OK,
                 where == "AddRecord" ? ui::Icon::Exclamation : ui::Icon::Critical, "Error " + number);
  }
}

// Builds the record from the cell texts of the row; an error in the insert travels up to
// AddRecord().
void RowWriter::InsertNewRecord(int Row) {
  const database::OpenModel& openModel = grid_.Model();
  grid::NamedValues values;
  for (int c = 1; c <= grid_.m_nDataCols; ++c) {
    if (c == kDecimalsColumn) continue;  // the parameter's, never written
    const std::string text = grid_.m_vasTable->CellText(c, Row);
    // An empty cell is stored as Null, not as an empty text.
    values.emplace_back(FieldOfDataColumn(c), text.empty() ? dao::Value::Null() : dao::Value(text));
  }
  // The first pair is column 1, the scenario. It is replaced because the row may show another
  // scenario, while the record belongs to the edited one.
  values.front().second = grid_.m_inputs.selection.EditScenarioName();
  // An I/E cell left empty is stored as "0" rather than Null.
  if (!grid_.m_bTID && openModel.Flags.IEColumn)
    for (auto& [name, value] : values)
      if (name == "I/E" && value.IsNull()) value = "0";
  grid_.m_vasTable->AddNew(values);
}

// Runs after a successful insert. A record that the current filter hides is saved all the same, so
// the user is told why it does not appear.
void RowWriter::AfterNewRecord(int Row) {
  const std::string parameter = grid_.m_vasTable->CellText(2, Row);
  const std::string region = grid_.m_vasTable->CellText(4, Row);
  std::vector<std::string> items;
  for (int c = kFirstItemColumn; c <= kLastKeyColumn; ++c) items.push_back(grid_.m_vasTable->CellText(c, Row));
  if (grid_.FilterApplied() && !hooks_.rowMatchesFilter(grid_.m_inputs.selection.EditScenarioName(), parameter, region,
                                           grid_.m_vasTable->CellText(5, Row), items))
    grid_.Prompt().Say(
        "The record you entered in the Add Row has been saved to the database.\n\nNote: It is "
        "not displayed in the data spread because it does not satisfy the current Filter.",
        ui::Buttons::OK, ui::Icon::Information);
  addRow_.RememberAddedRow(parameter, items);
  // A record in BASE is not registered as a modification with the tabs; the scenario is still
  // stamped.
  if (grid_.m_inputs.selection.EditScenarioName() != "BASE") RegisterNewRecord(parameter, region, items);
  grid_.m_cselParent->UpdateCombo2(true);
  grid_.m_cselParent->DisplayModifiedItemIndicators();
  basGlob::StampScenarioModified(grid_.Db(), grid_.m_inputs.selection.EditScenarioName());
}

// Tells the tabs that list the row's items, and the parameter tab, that they changed: a bilateral
// trade row only the trade tab, by its region.
void RowWriter::RegisterNewRecord(const std::string& parameter, const std::string& region,
                               const std::vector<std::string>& items) const {
  const std::string& edited = grid_.m_inputs.selection.EditScenarioName();
  if (modNewImportExcel::IsBiTradeSetName(parameter)) {
    if (selector::SelectorState* trade = grid_.m_inputs.services.GridPage().FindSelector("H"))
      trade->RegisterRegionItemModifiedDirty(region, edited);
  } else {
    dao::Reader components = grid_.Db().OpenReader(
        "SELECT Component1, Component2, Component3, Component4, Component5, Component6 FROM tblPARAMDATA "
        "WHERE Parameter = ?",
        {parameter});
    // Item p belongs to the tab named by component p + 1, so both lists must stay in the same
    // order. A component without a tab is skipped, and a parameter not found in tblPARAMDATA
    // leaves the item tabs untold.
    if (components.Next())
      for (int p = 0; p < static_cast<int>(items.size()); ++p)
        if (selector::SelectorState* tab = grid_.m_inputs.services.GridPage().FindSelector(components.Get(p).TextOr()))
          tab->RegisterRegionItemModifiedDirty(modMultiRegion::MakeItemRegionKey(items[static_cast<size_t>(p)], region),
                                               edited);
  }
  // The parameter tab is told for both kinds of row, by the parameter name without a region.
  if (selector::SelectorState* parameters = grid_.m_inputs.services.GridPage().FindSelector("P"))
    parameters->RegisterRegionItemModifiedDirty(parameter, edited);
}

}  // namespace paramgrid
