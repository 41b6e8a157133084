// The grid's deletion of whole rows of the edited scenario, its description of a row
// for the confirmation, and a new record from cell values (AddRecord is with the cell edits).
#include <exception>
#include <set>

#include "core/error_text.h"
#include "core/range_list.h"
#include "database/component_lookups.h"
#include "database/scenario_lookups.h"
#include "selector/paramgrid/row_writer.h"
#include "grid/grid_table_columns.h"
#include "grid/sheet_grid.h"
#include "platform/prompt/prompt.h"
#include "selector/selector_state.h"

namespace {

using grid::kFirstItemColumn;
using grid::kLastItemColumn;

// Gives six entries in position order when the parameter is defined (a null component becomes an
// empty text) and an empty vector when it is not. DescribeRow tests the size, so an undefined
// parameter costs only the captions, not the description.
std::vector<std::string> ComponentsOf(dao::Database& db, const std::string& parameter) {
  std::vector<std::string> components;
  dao::Reader reader = db.OpenReader(
      "SELECT Component1, Component2, Component3, Component4, Component5, Component6 FROM tblPARAMDATA "
      "WHERE Parameter = ?",
      {parameter});
  if (reader.Next())
    for (int p = 0; p < 6; ++p) components.push_back(reader.Get(p).TextOr());
  return components;
}

}  // namespace

namespace paramgrid {

std::string RowWriter::DescribeRow(int Row) const {
  const grid::SheetGrid& sheet = *grid_.m_vasTable;
  const std::string parameter = sheet.CellText(2, Row);
  std::string text = parameter + " with components:\n\n  Region:  " + sheet.CellText(4, Row) + "\n";
  if (const std::string region2 = sheet.CellText(5, Row); region2 != "-") text += "  Region2:  " + region2 + "\n";
  const std::vector<std::string> components = ComponentsOf(grid_.Db(), parameter);
  for (int c = kFirstItemColumn; c <= kLastItemColumn; ++c) {
    const std::string item = sheet.CellText(c, Row);
    // Both marks stand for a position without an item and get no line. An empty item is not
    // skipped: it shows as its component's description with nothing after the colon.
    if (item == "-" || item == "_") continue;
    const size_t p = static_cast<size_t>(c - kFirstItemColumn);
    const std::string description =
        p < components.size() ? basGlob::GetComponentDescription(grid_.Model(), components[p]) : "";
    text += "  " + description + ":  " + item + "\n";
  }
  return text;
}

bool RowWriter::RemoveRecord() {
  grid::SheetGrid& sheet = *grid_.m_vasTable;
  const database::OpenModel& openModel = grid_.Model();
  // Taken before anything is deleted or reloaded, because the selection is put back near this row
  // at the end.
  const int returnRow = sheet.SelBlock().row1;
  const std::vector<grid::Block> blocks = sheet.SelectedBlocks();
  if (blocks.empty()) return false;

  // The I/E column counts as a key column only outside TID data and only when the model shows it:
  // 12 then, otherwise 11. Cells beyond it are values.
  const int lastKeyColumn = grid_.m_bTID ? 11 : (openModel.Flags.IEColumn ? 12 : 11);
  bool wholeRows = false, values = false, invalid = false;
  std::vector<int> starts, ends;
  for (const grid::Block& block : blocks) {
    // A block with -1 for both columns covers whole rows. Each other block is judged by its first
    // column alone, so one that runs from a key column into the values is invalid too.
    if (block.col1 == -1 && block.col2 == -1) {
      wholeRows = true;
    } else if (block.col1 <= lastKeyColumn) {
      invalid = true;
      break;
    } else {
      values = true;
    }
    int first = block.row1, last = block.row2;
    modUtilities::AddRangeToRangeList(first, last, starts, ends);
  }
  // True tells the caller that the request is dealt with, even when it was refused, so that it
  // does not go on to clear the cells. Only an empty selection or one of value cells alone gives
  // false.
  if (invalid || (wholeRows && values)) {
    core::ShowWarning(grid_.Prompt(), "You can only delete whole rows or TS/TID values.", "Invalid Selection");
    return true;
  }
  if (!wholeRows) return false;

  // The editable rows, each once, last first.
  std::set<int, std::greater<>> rows;
  std::string sOperator;
  for (size_t i = 0; i < starts.size(); ++i)
    for (int r = starts[i]; r <= ends[i]; ++r) {
      // One add row anywhere in the selection refuses the whole deletion, while rows that are
      // merely not editable are left out and the others go on.
      if (grid_.IsAddRow(r)) {
        core::ShowWarning(grid_.Prompt(), "You cannot delete from the 'Add' row", "Add Row Selected");
        return true;
      }
      if (grid_.IsEditableRow(r, sOperator)) rows.insert(r);
    }
  if (rows.empty()) {
    core::ShowWarning(grid_.Prompt(), "The row(s) that you have selected are not editable.", "No deleteable rows");
    return true;
  }
  const std::string question =
      rows.size() == 1
          ? "You have selected 1 editable row. Are you sure you want to delete parameter " +
                DescribeRow(*rows.begin()) + "\nfrom scenario " + grid_.m_inputs.selection.EditScenarioName() + "?"
          : "You have selected " + std::to_string(rows.size()) +
                " editable rows. Are you sure you want to delete these parameters from scenario " +
                grid_.m_inputs.selection.EditScenarioName() + "?";
  if (grid_.Prompt().Say(question, ui::Buttons::YesNo, ui::Icon::Question) != ui::Answer::Yes) return true;

  struct Deleted {
    std::string parameter, region;
    std::vector<std::string> items;
  };
  std::vector<Deleted> deleted;
  {
    ui::BusyCursor busy(grid_.Prompt());
    try {
      dao::TransactionGuard transaction(grid_.Db());
      // The set runs from the highest row down: deleting row 9 before row 5 leaves row 5 in its
      // place, whereas the opposite order would move row 9 to 8 and the wrong record would go.
      for (int r : rows) {
        // The keys are copied first, since the cells no longer hold this row once DeleteRow has
        // run. They are needed after the commit to register the changed items.
        Deleted row{sheet.CellText(2, r), sheet.CellText(4, r), {}};
        for (int c = kFirstItemColumn; c <= kLastItemColumn; ++c) row.items.push_back(sheet.CellText(c, r));
        sheet.DeleteRow(r);
        deleted.push_back(std::move(row));
      }
      transaction.Commit();
    } catch (const std::exception& error) {
      // Rows may already have left the sheet when a later one fails, so the reload brings the grid
      // back in line with the database. Nothing has been registered or stamped by then.
      core::ShowWarning(grid_.Prompt(), core::UnexpectedErrorText("CTable::RemoveRecord", error));
      hooks_.reload();
      return true;
    }
  }
  for (const Deleted& row : deleted) RegisterNewRecord(row.parameter, row.region, row.items);
  basGlob::StampScenarioModified(grid_.Db(), grid_.m_inputs.selection.EditScenarioName());
  grid_.m_cselParent->DisplayModifiedItemIndicators();
  hooks_.reload();
  grid_.m_cselParent->UpdateCombo2(true);

  const int dataRows = static_cast<int>(sheet.RecordCount());
  // Keeps the row within the reloaded grid: with a record count of 10, a start row of 7 stays 7
  // and a start row of 10 becomes 9.
  const int row = returnRow <= dataRows - 1 ? returnRow : dataRows - 1;
  sheet.SetActiveCell(sheet.ActiveCell().col, row);
  sheet.SetSelection({-1, row, -1, row});
  if (sheet.IsVisible()) sheet.SetFocus();
  return true;
}

bool RowWriter::AddRecord2(const std::vector<std::string>& Values) {
  // A list shorter than the grid's columns is allowed: the missing entries read as empty texts,
  // which are stored as Null below.
  const auto valueAt = [&](int c) { return c < static_cast<int>(Values.size()) ? Values[static_cast<size_t>(c)] : ""; };
  grid::NamedValues values;
  for (int c = 1; c <= grid_.m_nDataCols; ++c) {
    if (c == 3) continue;  // the parameter's decimals, never written
    const std::string text = valueAt(c);
    values.emplace_back(FieldOfDataColumn(c), text.empty() ? dao::Value::Null() : dao::Value(text));
  }
  // The first pair is column 1, the scenario, so whatever scenario the caller passed is replaced
  // by the edited one. This relies on the loop starting at column 1.
  values.front().second = grid_.m_inputs.selection.EditScenarioName();
  std::vector<std::string> items;
  for (int c = kFirstItemColumn; c <= kLastItemColumn; ++c) items.push_back(valueAt(c));
  try {
    grid_.m_vasTable->AddNew(values);
  } catch (const std::exception& error) {
    ReportNewRecordRefusal(error, valueAt(2), items, "AddRecord2");
    return false;
  }
  // A new record of BASE is not registered as a modification; the tabs' combo is updated in either
  // case.
  if (grid_.m_inputs.selection.EditScenarioName() != "BASE") RegisterNewRecord(valueAt(2), valueAt(4), items);
  grid_.m_cselParent->UpdateCombo2(true);
  return true;
}

}  // namespace paramgrid
