// The grid's arithmetic functions (keys F2 to F11): the computations are in
// grid/grid_functions.h; here the selection is taken, the constant asked for, and the rows written.
#include <algorithm>
#include <exception>

#include "core/data_modes.h"
#include "core/error_text.h"
#include "database/scenario_lookups.h"
#include "selector/paramgrid/row_writer.h"
#include "grid/sheet_grid.h"
#include "platform/dao/db_error.h"
#include "platform/prompt/prompt.h"

namespace {

using core::kEditData;

// Errors by which the database refuses one row; the walk skips that row and goes on. Any other
// error ends the call.
bool IsRowRefusal(int number) {
  switch (number) {
    case dao::err::kDuplicateKey:
    case dao::err::kRelatedRecordRequired:
    case dao::err::kRequiredFieldNull:
    case dao::err::kValidationRule:
    case dao::err::kFieldTooSmall:
    case dao::err::kTypeMismatch:
      return true;
    default:
      return false;
  }
}

}  // namespace

namespace paramgrid {

bool RowWriter::ValidateNumericEntry(const std::string& sEntry, double& dValue) const {
  bool refused = false;
  const std::optional<double> value = grid::NumericEntryValue(sEntry, refused);
  if (refused) ui::Inform(grid_.Prompt(), "You did not enter a valid numeric expression.");
  if (!value) return false;
  dValue = *value;
  return true;
}

void RowWriter::ApplyFunctionToSelection(int Code) {
  if (!grid::IsFunctionCode(Code)) return;
  grid::SheetGrid& sheet = *grid_.m_vasTable;
  const std::vector<grid::Block> blocks = sheet.SelectedBlocks();
  if (blocks.size() > 1) {
    const grid::FunctionSelection merged = grid::MergeFunctionBlocks(blocks);
    if (!merged.block) {
      grid_.Prompt().Say(merged.refusal, ui::Buttons::OK, ui::Icon::Exclamation, "Invalid Selection");
      return;
    }
    sheet.ClearSelection();
    sheet.SetSelection(*merged.block);
  }
  grid::FillFunctionInputDefaults(m_asFunctionInputs);
  const database::OpenModel& openModel = grid_.Model();
  if (grid_.DataMode() != kEditData) {
    ui::Inform(grid_.Prompt(), "Functions require you to be in edit mode");
    return;
  }

  const int firstValueCol = grid_.m_bTID ? 12 : (openModel.Flags.IEColumn ? 12 : 11) + 1;
  const grid::Block block = grid::BlockInValueColumns(sheet.SelBlock(), firstValueCol, grid_.m_nDataCols, sheet.MaxRows());
  // The selection needs a row of the edited scenario. Its data rows are taken before anything is
  // written, last first, each once: rows of other scenarios become new rows of the edited one
  // without moving the walk.
  std::vector<int> rows;
  bool editable = false;
  std::string sOperator;
  for (int r = block.row2; r >= block.row1; --r) {
    if (r < 1 || r > sheet.RecordCount() || grid_.IsAddRow(r)) continue;
    rows.push_back(r);
    editable = editable || grid_.IsEditableRow(r, sOperator);
  }
  if (!editable) {
    grid_.Prompt().Beep();
    ui::Inform(grid_.Prompt(), "The row(s) that you have selected are not editable.");
    return;
  }

  double constant = 0;
  if (const std::optional<grid::FunctionPrompt> ask = grid::PromptOfFunction(Code)) {
    std::string& stored = m_asFunctionInputs[static_cast<size_t>(ask->input)];
    const std::string reply = grid_.Prompt().Input(ask->prompt, ask->title, stored).value_or("");
    if (Code != grid::kGrowthByPercent) stored = reply;
    if (!ValidateNumericEntry(reply, constant)) return;
    if (Code == grid::kGrowthByPercent) stored = reply;
    if (Code == grid::kDivideByConstant && constant == 0) {
      ui::Inform(grid_.Prompt(), "You cannot divide by zero.");
      stored.clear();
      return;
    }
  }

  const auto columns = grid::FunctionColumnsOf(Code, block, firstValueCol, grid_.m_nDataCols,
                                               [&](int col) { return sheet.CellText(col, block.row1); });
  if (!columns) return;
  const auto yearOf = [&](int col) {
    return openModel.Periods.PeriodYears.at(static_cast<size_t>(col - firstValueCol));
  };
  const int lastRead = std::max(columns->c2, columns->secondAnchor);

  ui::BusyCursor busy(grid_.Prompt());
  int failed = 0;
  std::vector<int> added;
  bool written = false;
  bool refused = false;  // the grid shows values that were not stored
  try {
    dao::TransactionGuard transaction(grid_.Db());
    for (int r : rows) {
      grid::ValueRow values{columns->c1, {}};
      for (int c = columns->c1; c <= lastRead; ++c) values.texts.push_back(sheet.CellValue(c, r).TextOr());
      if (!grid::ApplyFunctionToRow(Code, *columns, yearOf, constant, values)) {
        ++failed;
        continue;
      }
      for (int c = columns->firstWritten; c <= columns->lastWritten; ++c) sheet.SetCellText(c, r, values.at(c));
      try {
        if (grid_.IsEditableScenario(sheet.CellText(1, r))) {
          SaveEditedRow(columns->c1, columns->c2, r);
          written = true;
        } else {
          InsertNewRecord(r);
          added.push_back(r);
        }
      } catch (const std::exception& error) {
        if (!IsRowRefusal(core::ErrorOf(error).number)) throw;
        // Refused by the database (the edited scenario holds the key already): said as the add
        // row says it, never counted among the rows that could not be fitted.
        ReportRowRefusal(error, r);
        refused = true;
      }
    }
    transaction.Commit();
  } catch (const std::exception& error) {
    core::ShowWarning(grid_.Prompt(), core::UnexpectedErrorText("CTable::ApplyFunctionToSelection", error));
    hooks_.reload();
    return;
  }

  for (int r : added) AfterNewRecord(r);
  if (written) basGlob::StampScenarioModified(grid_.Db(), grid_.m_inputs.selection.EditScenarioName());
  if (failed > 0) ui::Inform(grid_.Prompt(), grid::UnfittedRowsMessage(Code, failed));
  if (!added.empty() || refused) hooks_.reload();
}

}  // namespace paramgrid
