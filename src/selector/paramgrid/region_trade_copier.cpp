// The commands on selected whole rows of library and local regions: the copy of rows of one local
// region into other regions (through the region copy dialog, with its log), the change of user
// values back to library values, and the library technology parameter editor.
#include "selector/paramgrid/region_trade_copier.h"

#include <array>
#include <exception>
#include <string>
#include <vector>

#include "core/column_line_writer.h"
#include "core/error_text.h"
#include "core/external_viewers.h"
#include "core/range_list.h"
#include "core/region_copy_port.h"
#include "core/settings.h"
#include "database/model_family.h"
#include "database/scenario_lookups.h"
#include "grid/grid_dialog_ports.h"
#include "grid/grid_table_columns.h"
#include "grid/sheet_grid.h"
#include "platform/dao/db_error.h"
#include "platform/dao/recordset.h"
#include "platform/folders/file_writer.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"
#include "regions/region_lists.h"
#include "selector/selector_state.h"
#include "services/services.h"

namespace {

// Turns the grid's selected whole rows into database changes in the edited scenario. Both writing
// commands first reduce the selection to row ranges and write within one transaction. The copy
// takes its origin from the first suitable row, lets the dialog confirm or change it, then passes
// one grid row at a time to the routine that tries it in the chosen regions. A refusal is counted
// in the log and the copy goes on, while an unexpected error undoes the whole copy. The copy ends
// with a grid reload; the change from "U" to "L" patches the cells itself.
constexpr const char* kOperation = "Copy Parameter(s) from Region To Region(s)...";
constexpr const char* kLogName = "CopyLocalParametersToRegions.log";
constexpr int kScenarioColumn = 1;
using grid::kParameterColumn;
using grid::kRegionColumn;
using grid::kRegion2Column;
using grid::kFirstItemColumn;

void AddRowRefusal(ui::Prompt& prompt, const char* text) { ui::Warn(prompt, text, "Add Row Selected"); }

// The row line of a log block: the parameter, the origin region and the six items in their columns.
void WriteRowLine(core::ColumnLineWriter& writer, const grid::SheetGrid& sheet, int row) {
  // The parameter starts at tab position 5 and the region at 27, so that the lines of different
  // blocks stay aligned.
  writer.Tab(5).Write(sheet.CellValue(kParameterColumn, row).TextOr()).Tab(27).Write(
      sheet.CellValue(kRegionColumn, row).TextOr());
  // The items stand 12 positions apart: i = 0 goes to 39, i = 1 to 51, and i = 5 to 99.
  for (int i = 0; i < 6; ++i) writer.Tab(39 + 12 * i).Write(sheet.CellValue(kFirstItemColumn + i, row).TextOr());
  // The second EndLine() leaves a blank line between this block and the next.
  writer.EndLine().EndLine();
}

// Writes the log, opened in the text editor (started by the services' launcher) when it reports
// errors; a log that cannot be written is told instead.
void SaveRegionCopyLog(ui::Prompt& prompt, const services::Services& services, const core::Settings& settings,
                       const std::string& text, long errors) {
  const std::string path = folders::JoinPath(folders::ProgramPath(settings.WorkFolder), kLogName);
  std::string failure;
  if (!folders::WriteWholeFile(path, text, failure)) {
    ui::Warn(prompt, "The log of the copy could not be written to " + path + ": " + failure, kOperation);
    return;
  }
  // The file is written even after a copy without refusals; the error count decides just whether
  // the user is shown it.
  if (errors > 0)
    modFormUtilities::DisplayTextEditor(prompt, services.Launcher(), settings.TextEditorPath, path);
}

}  // namespace

namespace paramgrid {

// The log of one copy, written whole when the copy ends, and its error counter.
struct RegionTradeCopier::RegionCopyLog {
  // The writer appends to this string through a captured `this`, so a log must stay at one address
  // and is passed by reference: a copied or moved log would have a writer that still appends to
  // the old object. The string is declared first so that it exists before the writer and outlives
  // it.
  std::string text;
  core::ColumnLineWriter writer{[this](std::string_view bytes) { text.append(bytes); }, "\n",
                                core::TextEncoding::Utf8};
  // Goes up by one for a refused row in one destination region, so a row refused in three regions
  // counts three; an error that stops the copy adds one more.
  long errors = 0;
};

// Range k runs from starts[k] to ends[k], both inclusive, and the two vectors stay paired by
// index. Callers pass them in empty. The user has already been told when the result is false, so
// callers just return.
bool RegionTradeCopier::WholeRowRanges(std::vector<int>& starts, std::vector<int>& ends) const {
  const std::vector<grid::Block> blocks = grid_.m_vasTable->SelectedBlocks();
  // Starting from "not empty" makes an empty selection fail the same test as a block that covers
  // single columns; a whole-row block has -1 in both of its columns.
  bool wholeRows = !blocks.empty();
  for (const grid::Block& block : blocks) wholeRows = wholeRows && block.col1 == -1 && block.col2 == -1;
  if (!wholeRows) {
    ui::Warn(grid_.Prompt(), "You must select whole rows for this function!", "Invalid Selection");
    return false;
  }
  for (const grid::Block& block : blocks) {
    int first = block.row1, last = block.row2;
    modUtilities::AddRangeToRangeList(first, last, starts, ends);
  }
  return true;
}

// Makes two passes over the selected rows. The first finds an origin to offer in the dialog; the
// second, after the dialog, copies the rows that match the origin scenario and region confirmed
// there, which may differ from those offered.
void RegionTradeCopier::CopyLocalParamsToRegions() {
  std::vector<int> starts, ends;
  if (!WholeRowRanges(starts, ends)) return;
  grid::SheetGrid& sheet = *grid_.m_vasTable;
  // The operator tag sits one column past the last data column: with 15 data columns it is column
  // 16.
  const int operatorColumn = grid_.m_nDataCols + 1;
  std::string originRegion, originScenario;
  // The `break` leaves just the inner loop, so the outer condition ends the search. Since the
  // search stops at the first suitable row, an add row further down is not refused here; the later
  // loops keep it out by stopping at RecordCount().
  for (size_t k = 0; k < starts.size() && originRegion.empty(); ++k)
    for (int r = starts[k]; r <= ends[k]; ++r) {
      if (grid_.IsAddRow(r)) return AddRowRefusal(grid_.Prompt(), "You cannot apply this function to the 'Add' row!");
      // A row suits when it belongs to a local region, has no second region and is tagged "N". A
      // row tagged "L" or "U" is tied to the library and cannot supply the origin.
      if (sheet.CellText(kRegionColumn, r) != "_LIBRARY" && sheet.CellText(kRegion2Column, r) == "-" &&
          sheet.CellText(operatorColumn, r) == "N") {
        originRegion = sheet.CellText(kRegionColumn, r);
        originScenario = sheet.CellText(kScenarioColumn, r);
        break;
      }
    }
  if (originRegion.empty()) {
    ui::Warn(grid_.Prompt(),
             std::string("You can only do '") + kOperation +
                 "' if at least one of the selected Rows satisfies all of the following criteria: \r\n"
                 "    the Region column contains a Local Region\r\n"
                 "    if the Region2 column is displayed, it contains '-'\r\n"
                 "    column 0 does not contain 'L' or '×' or '+' or 'O' or 'U'",
             std::string("None of the selected Rows is suitable for ") + kOperation);
    return;
  }

  database::OpenModel& model = grid_.Model();
  const scenarios::Selection& selection = grid_.m_inputs.selection;
  const std::vector<std::string> localRegions = modMultiRegion::GetRegionsForCopy(model, true);
  copyitems::RegionCopySetup setup{
      .timesFamily = grid_.TimesFamily(),
      .CopyOrUpdateMode = 7,
      .operation = kOperation,
      .selectedScenarios = selection.SelectedScenarioNames(),
      .originScenarioFrameDesc = "Select Origin Scenario",
      .initialOriginScenario = originScenario,
      .regionComboFrameDesc = "Select Origin Region",
      .initialOriginRegion = originRegion,
      .originRegions = localRegions,
      .destinationScenarioFrameDesc = "Select Destination Scenario for Copy",
      .initialDestinationScenario = selection.EditScenarioName(),
      // The rows always go into the edited scenario: the dialog shows it and offers no other.
      .destinationScenarioFrameEnabled = false,
      .description = "Select Destination Regions",
      .destinationRegions = localRegions,
      .preselectedRegions = modMultiRegion::GetDefaultCopyDestinationRegions(
          model, selection.gcolLastCopyDestinationRegions(), originRegion, true),
      .dataRowsBeingUsed = true};
  // The selected records go to the dialog unfiltered, with the four cells that tell whether a row
  // suits; the dialog returns the number of copyable rows printed in the log heading.
  for (size_t k = 0; k < starts.size(); ++k)
    for (int r = starts[k]; r <= ends[k] && r <= sheet.RecordCount(); ++r)
      setup.rows.push_back({sheet.CellText(kScenarioColumn, r), sheet.CellText(kRegionColumn, r),
                            sheet.CellText(kRegion2Column, r), sheet.CellText(operatorColumn, r)});
  const copyitems::RegionCopyResult chosen = grid_.m_inputs.services.CopyDialogs().ShowRegionCopyDialog(model, setup);
  // Nothing has been written up to here, so a cancelled dialog needs no undoing and leaves no log.
  if (!chosen.OKPressed) return;

  ui::BusyCursor busy(grid_.Prompt());
  RegionCopyLog log;
  const std::string heading = std::string("Log file for ") + kOperation;
  log.writer.Write(heading).EndLine().Write(std::string(heading.size(), '-')).EndLine().EndLine();
  log.writer
      .Write("Origin Region = " + chosen.OriginRegionSelected +
             ".   No. of Parameter Rows Selected = " + std::to_string(chosen.NoOfRowsCopyable) +
             ".   No. of Destination Regions Selected = " + std::to_string(chosen.RegionsSelected.size()))
      .EndLine()
      .EndLine();
  dao::Database& db = grid_.Db();
  int rowsTried = 0, copying = 0;  // the grid row being copied, 0 between rows
  try {
    // The guard lives inside the `try`, so an exception destroys it, uncommitted, before the
    // handler runs: the undo is done by the time the log reports it. The recordsets are declared
    // after the guard and therefore go away before it.
    dao::TransactionGuard transaction(db);
    dao::Recordset items = db.OpenTable("tblITEMS");
    // Single-value parameters and time series are kept in different tables; the choice must agree
    // with the value fields that CopyParameterInstanceToRegions() sets.
    dao::Recordset data = db.OpenTable(grid_.m_bTID ? "tblTIDDATA" : "tblTDATA");
    // `k-- > 0` tests before it decrements, which suits an unsigned index: three ranges are
    // visited as 2, 1, 0, and none at all ends the loop at once.
    for (size_t k = starts.size(); k-- > 0;)
      for (int r = starts[k]; r <= ends[k] && r <= sheet.RecordCount(); ++r)
        if (sheet.CellValue(kScenarioColumn, r).TextOr() == chosen.OriginScenarioSelected &&
            sheet.CellValue(kRegionColumn, r).TextOr() == chosen.OriginRegionSelected &&
            sheet.CellValue(operatorColumn, r).TextOr() == "N") {
          // Set before the call so that the handler can name the row that failed, and reset after
          // it so that an error in Commit() is not blamed on the last row.
          copying = r;
          ++rowsTried;
          CopyParameterInstanceToRegions(log, items, data, r, chosen.RegionsSelected);
          copying = 0;
        }
    transaction.Commit();
  } catch (const std::exception& error) {
    // The whole copy is undone: the log says so, after what the rows tried before had reported.
    const core::ErrorInfo info = core::ErrorOf(error);
    const std::string number = std::to_string(info.number);
    // Counting the stop as an error makes sure that SaveRegionCopyLog() opens the log.
    ++log.errors;
    log.writer
        .Write("The copy stopped with error " + number + " " + info.description + ". Nothing was copied: what the " +
               std::to_string(rowsTried) + " parameter row(s) tried had copied was undone.")
        .EndLine();
    if (copying > 0) {
      log.writer.Write("The error came while copying the following parameter instance:").EndLine();
      WriteRowLine(log.writer, sheet, copying);
    }
    grid_.Prompt().Say("CTable::CopyParameterInstanceToRegions Error: " + number + " " + info.description, ui::Buttons::OK,
                 ui::Icon::Critical, "Error " + number);
    SaveRegionCopyLog(grid_.Prompt(), grid_.m_inputs.services, grid_.m_inputs.settings, log.text, log.errors);
    // Leaves before the stamp and the reload, because the undone copy changed nothing in the
    // scenario.
    return;
  }
  // Reached after a commit, even when each row was refused. The log comes last, so the editor
  // opens over a grid that has already been reloaded.
  basGlob::StampScenarioModified(grid_.Db(), grid_.m_inputs.selection.EditScenarioName());
  if (grid_.m_cselParent) grid_.m_cselParent->DisplayModifiedItemIndicators();
  reload_();
  SaveRegionCopyLog(grid_.Prompt(), grid_.m_inputs.services, grid_.m_inputs.settings, log.text, log.errors);
}

// Tries to insert the row in a region first and turns to an update when the database reports a
// duplicate key. Refusals are logged here and the next region is tried; other errors reach the
// caller, whose transaction is then undone.
void RegionTradeCopier::CopyParameterInstanceToRegions(RegionCopyLog& log, dao::Recordset& items, dao::Recordset& data, int row,
                                            const std::vector<std::string>& regions) {
  const grid::SheetGrid& sheet = *grid_.m_vasTable;
  const database::OpenModel& openModel = grid_.Model();
  const std::string parameter = sheet.CellValue(kParameterColumn, row).TextOr();
  const std::string region2 = sheet.CellValue(kRegion2Column, row).TextOr();
  std::array<std::string, 6> itemNames;
  for (int i = 0; i < 6; ++i) itemNames[static_cast<size_t>(i)] = sheet.CellValue(kFirstItemColumn + i, row).TextOr();
  // The value fields and the grid columns they come from; an empty cell is Null.
  std::vector<std::pair<std::string, int>> values;
  if (grid_.m_bTID) {
    values.emplace_back("Value", grid_.m_nDataCols);
  } else {
    // Value columns start at 12. With the I/E column, IEOptCode takes 12 and the first period 13,
    // so m_nDataCols = 14 maps two periods and leaves later ones out. The order must follow the
    // grid's columns.
    int column = 12;
    if (openModel.Flags.IEColumn) values.emplace_back("IEOptCode", column++);
    for (const std::string& year : openModel.Periods.PeriodColumnNames)
      if (column <= grid_.m_nDataCols) values.emplace_back(year, column++);
  }
  // Shared by the insert and the update, so that both write the same fields; an empty grid cell
  // therefore clears the value of an existing row.
  const auto setValues = [&] {
    for (const auto& [field, column] : values) data.Set(field, sheet.CellValue(column, row));
  };
  const auto rowLine = [&] { WriteRowLine(log.writer, sheet, row); };
  // Serves two cases: the item check made before the insert, and the database's own refusal for a
  // missing related record.
  const auto notCopied = [&](const std::string& region) {
    ++log.errors;
    log.writer
        .Write("The following parameter instance cannot be copied to destination region " + region +
               " because one of the Items does not exist in this region:")
        .EndLine();
    rowLine();
  };
  for (const std::string& region : regions) {
    if (!modMARKAL_TIMES::ParameterItemsExist(grid_.Model(), items, parameter, region, region2, itemNames)) {
      notCopied(region);
      continue;
    }
    data.AddNew();
    // The copy belongs to the edited scenario, whatever scenario the origin row comes from.
    data.Set("ScenarioName", grid_.m_inputs.selection.EditScenarioName());
    data.Set("Parameter", parameter);
    data.Set("Region", region);
    data.Set("Region2", region2);
    for (int i = 0; i < 6; ++i) data.Set("Item" + std::to_string(i + 1), itemNames[static_cast<size_t>(i)]);
    setValues();
    try {
      data.Update();
    } catch (const dao::DbError& error) {
      // The pending new record has to be dropped before the recordset can seek, or take the
      // AddNew() of the next region.
      data.CancelUpdate();
      if (error.Number() == dao::err::kRelatedRecordRequired) {
        notCopied(region);
        continue;
      }
      // `throw;` passes any other error on unchanged to CopyLocalParamsToRegions().
      if (error.Number() != dao::err::kDuplicateKey) throw;
      // Seek compares by position, so the ten values must keep the order of the index: both
      // regions, the six items, then scenario and parameter. ChangeUtoLforLibParams() builds its
      // key in the same order.
      std::vector<dao::Value> key = {region, region2};
      key.insert(key.end(), itemNames.begin(), itemNames.end());
      key.insert(key.end(), {grid_.m_inputs.selection.EditScenarioName(), parameter});
      data.Seek("=", key);
      const std::string tag = data.Get("LibraryOperator").TextOr();
      // An existing "N" row gets the new values and keeps its key; a row with another tag is left
      // as it is and logged.
      if (tag == "N") {
        data.Edit();
        setValues();
        data.Update();
        continue;
      }
      ++log.errors;
      log.writer
          .Write("The following parameter instance cannot be updated in destination region " + region +
                 " because its LibraryOperator of " + tag + " indicates that it is linked to the _LIBRARY region:")
          .EndLine();
      rowLine();
    }
  }
}

// Collects the suitable rows before it asks, so that the question can give their number. The
// tables are changed first and the cells after the commit. Each selected row is visited, so an add
// row anywhere in the selection refuses the whole command.
void RegionTradeCopier::ChangeUtoLforLibParams() {
  std::vector<int> starts, ends;
  if (!WholeRowRanges(starts, ends)) return;
  grid::SheetGrid& sheet = *grid_.m_vasTable;
  const std::string& edited = grid_.m_inputs.selection.EditScenarioName();
  std::vector<int> rows;
  for (size_t k = 0; k < starts.size(); ++k)
    for (int r = starts[k]; r <= ends[k]; ++r) {
      if (grid_.IsAddRow(r)) return AddRowRefusal(grid_.Prompt(), "You cannot apply this function to the 'Add' row");
      std::string sOperator;
      // IsEditableRow() fills sOperator, so it must stand first in the condition; rows with other
      // tags are passed over silently.
      if (grid_.IsEditableRow(r, sOperator) && sOperator == "U") rows.push_back(r);
    }
  if (rows.empty()) {
    ui::Warn(grid_.Prompt(),
             "You cannot apply this function to any of the row(s) in scenario " + edited + " that you have selected !",
             "No suitable rows");
    return;
  }
  if (grid_.Prompt().Say("This function applies to " + std::to_string(rows.size()) + " of the rows in scenario " + edited +
                       " that you have selected. Are you sure you want to apply this function to these "
                       "rows?",
                   ui::Buttons::YesNo, ui::Icon::Question) != ui::Answer::Yes)
    return;
  dao::Database& db = grid_.Db();
  {
    // The block ends the transaction before the sheet is touched. An exception in it also skips
    // the cell changes below, so the grid goes on showing "U".
    dao::TransactionGuard transaction(db);
    dao::Recordset data = db.OpenTable(grid_.m_bTID ? "tblTIDDATA" : "tblTDATA");
    for (auto r = rows.rbegin(); r != rows.rend(); ++r) {
      std::vector<dao::Value> key = {sheet.CellValue(kRegionColumn, *r), sheet.CellValue(kRegion2Column, *r)};
      for (int i = 0; i < 6; ++i) key.push_back(sheet.CellValue(kFirstItemColumn + i, *r));
      key.insert(key.end(), {sheet.CellValue(kScenarioColumn, *r), sheet.CellValue(kParameterColumn, *r)});
      data.Seek("=", key);
      if (data.NoMatch()) continue;
      data.Edit();
      // Just the tag is set here; the value fields are not touched.
      data.Set("LibraryOperator", "L");
      data.Update();
    }
    transaction.Commit();
  }
  for (int r : rows) {
    sheet.SetRowHeaderText(r, "L");
    // The cell has to change along with the header, since other commands read the tag from it:
    // with "L" here, the next edit through RowWriter::SaveEditedRow() writes "U" again.
    sheet.SetCellText(grid_.m_nDataCols + 1, r, "L");
  }
  basGlob::StampScenarioModified(grid_.Db(), edited);
}

void RegionTradeCopier::EditLibraryTechParams() {
  if (grid_.m_inputs.services.GridDialogs().ShowEditLibTechParams({.mode = grid_.m_bTID ? 3 : 2, .grid = grid_.m_vasTable}).DataUpdated)
    reload_();
}

}  // namespace paramgrid
