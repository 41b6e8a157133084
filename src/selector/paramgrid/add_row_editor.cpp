// The add row's set-up after every reload, its parameter list, the loading of the chosen parameter,
// the value cells it fills, the next column and the combo memory.
#include "selector/paramgrid/add_row_editor.h"

#include <algorithm>

#include "core/data_modes.h"
#include "core/error_text.h"
#include "core/text_helpers.h"
#include "database/item_lookups.h"
#include "database/sql_lookups.h"
#include "grid/grid_options.h"
#include "grid/grid_table_columns.h"
#include "grid/sheet_grid.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"
#include "selector/selector_state.h"

namespace {

using core::kEditData;
using grid::kParameterColumn;
using grid::kDecimalsColumn;
using grid::kRegionColumn;
using grid::kFirstItemColumn;
using grid::kLastKeyColumn;
// Key positions run from -1 to 6, and position + 1 is the index into the key, component and memory
// arrays, so Region lands on entry 0 and Item6 on entry 7.
constexpr int kFirstKeyPosition = -1;
constexpr int kLastKeyPosition = 6;
constexpr int kIEKey = 8;
using grid::kStandardDecimals;

std::string BooleanWord(bool value) { return value ? "True" : "False"; }

// Text and bound values have to be joined in the same step: the values answer the question marks
// by order, so a part added to one and not the other shifts the values after it.
void Append(dao::BoundSql& sql, const dao::BoundSql& part) {
  sql.text += part.text;
  sql.params.insert(sql.params.end(), part.params.begin(), part.params.end());
}

}  // namespace

namespace paramgrid {

// InitAddRow comes first because it writes the scenario name that FillParameterListBySets reads
// back from column 1, and because it blanks the key and value cells that a parameter taken at once
// by SetParameterList fills again.
void AddRowEditor::SetUpAddRow() {
  InitAddRow();
  if (grid_.m_sComponent == "H" || grid_.m_sComponent == "P")
    FillParameterListAll();
  else
    FillParameterListBySets();
}

// Puts the grid's last row into its state before a parameter is chosen: scenario fixed, parameter
// cell a combo, keys blank and locked, values blank and open.
void AddRowEditor::InitAddRow() {
  const core::Settings& settings = grid_.m_inputs.settings;
  const int row = grid_.m_vasTable->MaxRows();
  const grid::Colour add = settings.Options.AddColor;
  SetAddRowCaption();
  grid_.m_vasTable->SetCellText(1, row, grid_.m_inputs.selection.EditScenarioName());
  grid_.m_vasTable->SetLock({1, row, 1, row}, true);
  grid_.m_vasTable->SetBackColour({1, row, 1, row}, add);
  grid_.m_vasTable->SetCellKind({kParameterColumn, row, kParameterColumn, row}, grid::CellKind::ComboList);
  grid_.m_vasTable->SetBackColour({kParameterColumn, row, kParameterColumn, row}, add);
  // The key cells stay locked until LoadAddRowParameter knows which of them the parameter chooses
  // from; it then unlocks those.
  for (int c = kRegionColumn; c <= kLastKeyColumn; ++c) {
    grid_.m_vasTable->SetCellText(c, row, "");
    grid_.m_vasTable->SetBackColour({c, row, c, row}, add);
    grid_.m_vasTable->SetLock({c, row, c, row}, true);
  }
  grid_.m_vasTable->SetBackColour({12, row, grid_.m_nDataCols, row}, add);
  grid_.m_vasTable->ClearBlockText(12, row, grid_.m_nDataCols, row);
  grid_.m_vasTable->SetLock({12, row, grid_.m_nDataCols, row}, false);
}

void AddRowEditor::SetAddRowCaption() {
  // With no rows in the grid there is no last row to label.
  if (grid_.DataMode() != kEditData || grid_.m_vasTable->MaxRows() == 0) return;
  grid_.m_vasTable->SetRowHeaderText(grid_.m_vasTable->MaxRows(), grid::Options().gbAddRowComboMemory ? "CM" : "Add");
}

// --- The parameter list ---

void AddRowEditor::FillParameterListBySets() {
  if (grid_.DataMode() != kEditData) return;
  // The digit of the item position picks the column, for instance Cluster1 when it is "1". A
  // column name cannot be a bound value, so it is joined into the text, while the cluster number
  // is bound.
  dao::BoundSql sql{"SELECT * FROM tblPARAMDATA WHERE (GroupFlags <> 0) AND (Cluster" + grid_.m_sClusterItemPos +
                        "=?) AND (TID = " + BooleanWord(grid_.m_bTID) + ") ",
                    {dao::Value(grid_.m_nCluster)}};
  // The text returned here starts with AND, so it has to follow a finished condition.
  if (!grid_.OnStochasticTab()) sql.text += GlobalParamCondition();
  Append(sql, filterRows_("Parameter", "Parameter"));
  sql.text += " ORDER BY Parameter";

  const int addRow = grid_.m_vasTable->MaxRows();
  const std::string scenario = grid_.m_vasTable->CellText(1, addRow);
  std::int32_t flagsOR = 0;
  std::int32_t flagsAND = 0;
  grid_.m_cselParent->GetFlagsSelORandAND(grid_.Db(), scenario, flagsOR, flagsAND);
  // With a single item selected, the parameters that already have a row in the add row's scenario
  // are gathered, so that they can be left out of the list below. With several items the list
  // stays empty, as one item's row says nothing about the others.
  std::vector<std::string> present;
  if (!grid_.m_bMultipleItemsSelected)
    for (int r = 1; r < addRow; ++r)
      if (grid_.m_vasTable->CellText(1, r) == scenario) present.push_back(grid_.m_vasTable->CellText(kParameterColumn, r));

  const std::string allowedField = "GroupFlags" + grid_.m_sClusterItemPos;
  const std::string excludedField = "GroupFlagsExcl" + grid_.m_sClusterItemPos;
  std::string list;
  std::string first;
  long count = 0;
  for (auto row = grid_.Db().OpenReader(sql.text, sql.params); row.Next();) {
    const std::int32_t allowed = static_cast<std::int32_t>(row.Get(allowedField).ToLong());
    const std::int32_t excluded = static_cast<std::int32_t>(row.Get(excludedField).ToLong());
    // A parameter passes when it shares at least one bit with flagsOR and its excluded bits share
    // none with flagsAND. With allowed 6, excluded 8 and flagsOR 2, it is kept while flagsAND is 2
    // (8 & 2 = 0) and dropped when flagsAND is 10 (8 & 10 = 8).
    if ((allowed & flagsOR) == 0 || (excluded & flagsAND) != 0) continue;
    const std::string parameter = row.Get("Parameter").TextOr();
    if (!grid_.m_bMultipleItemsSelected && std::find(present.begin(), present.end(), parameter) != present.end()) {
      // A parameter the item alone indexes can hold only the row it has.
      bool otherIndex = false;
      // Looks for a component other than "X" at a position apart from the item's own. A "G" counts
      // too, so with item position "1" and Component2 "G" a parameter already present stays in the
      // list.
      for (int j = 1; j <= 6 && !otherIndex; ++j)
        otherIndex = std::to_string(j) != grid_.m_sClusterItemPos && row.Get("Component" + std::to_string(j)).TextOr() != "X";
      if (!otherIndex) continue;
    }
    if (count++ == 0) first = parameter;
    list += parameter + '\t';
  }
  SetParameterList(list, first, count);
}

// Unlike FillParameterListBySets, this tests no set flags of the selected items and does not leave
// out parameters that already have a row.
void AddRowEditor::FillParameterListAll() {
  const database::OpenModel& openModel = grid_.Model();
  if (grid_.DataMode() != kEditData) return;
  dao::BoundSql sql;
  if (grid_.OnTradeTab()) {
    sql = {"SELECT * FROM tblParamData WHERE (GroupFlags <> 0) AND (Cluster" + grid_.m_sClusterItemPos +
               " = ?) AND (TID = " + BooleanWord(grid_.m_bTID) + ") ",
           {dao::Value(grid_.m_nCluster)}};
    if (openModel.Flags.IsGlobalParam) sql.text += "AND (IsGlobalParam = False) ";
  } else {
    sql.text = "SELECT * FROM tblPARAMDATA WHERE ";
    // The region and item condition goes straight after WHERE, so it must be a complete condition
    // that brings its own bound values; the parts added later continue it.
    Append(sql, grid_.m_sSQLRegionItems);
  }
  Append(sql, filterRows_("Parameter", "Parameter"));
  sql.text += " AND TID = " + BooleanWord(grid_.m_bTID) + " ORDER BY Parameter";

  std::string list;
  std::string first;
  long count = 0;
  for (auto row = grid_.Db().OpenReader(sql.text, sql.params); row.Next();) {
    const std::string parameter = row.Get("Parameter").TextOr();
    if (count++ == 0) first = parameter;
    list += parameter + '\t';
  }
  SetParameterList(list, first, count);
}

// Both list builders end here. The outcome is one of three: an empty list locks the cell as a
// problem, a value taken at once runs on through ChangeAddRow, and otherwise the cell waits for
// the user to choose.
void AddRowEditor::SetParameterList(const std::string& list, const std::string& first, long count) {
  const core::ProgramOptions& options = grid_.m_inputs.settings.Options;
  const int row = grid_.m_vasTable->MaxRows();
  const grid::Block cell{kParameterColumn, row, kParameterColumn, row};
  m_addRowLists.paramListCount = count;
  grid_.m_vasTable->SetComboList(cell, list);
  // The remembered parameter is searched with a TAB on both sides so that it matches whole
  // entries. In the list AB, ABC a remembered "AB" is found, while "BC" is not, although it is
  // part of the second entry.
  std::string taken;
  if (count == 1) {
    taken = first;
  } else if (count > 1 && grid::Options().gbAddRowComboMemory && !m_sMemoryParam.empty() &&
             ('\t' + list).find('\t' + m_sMemoryParam + '\t') != std::string::npos) {
    taken = m_sMemoryParam;
  }
  if (count == 0) {
    grid_.m_vasTable->SetCellText(kParameterColumn, row, "");
    grid_.m_vasTable->SetBackColour(cell, options.ProblemColor);
    m_sAddRowProblem = "Parameter combobox list is empty.";
    grid_.m_vasTable->SetLock(cell, true);
    m_nAddRowCol = 1;
    grid_.m_vasTable->SetActiveCell(1, row);
  } else if (!taken.empty()) {
    // The text and m_nAddRowCol must be in place before ChangeAddRow is called: it reads the
    // parameter from the cell, returns at once on an empty one, and works out the next cursor
    // column from m_nAddRowCol.
    grid_.m_vasTable->SetCellText(kParameterColumn, row, taken);
    grid_.m_vasTable->SetBackColour(cell, count == 1 ? options.AddSingleColor : options.AddColor);
    grid_.m_vasTable->SetLock(cell, false);
    m_nAddRowCol = kParameterColumn;
    ChangeAddRow(kParameterColumn, row, false);
  } else {
    grid_.m_vasTable->SetCellText(kParameterColumn, row, "");
    grid_.m_vasTable->SetBackColour(cell, options.AddColor);
    grid_.m_vasTable->SetLock(cell, false);
    m_nAddRowCol = 1;
    grid_.m_vasTable->SetActiveCell(kParameterColumn, row);
    // -1 tells "no parameter loaded yet" apart from the 0 that LoadAddRowParameter starts counting
    // from.
    m_addRowLists.keyComboCount = -1;
  }
}

// --- A change in the add row ---

void AddRowEditor::ChangeAddRow(int Col, int Row, bool bAdjustCol) {
  const core::Settings& settings = grid_.m_inputs.settings;
  const database::OpenModel& openModel = grid_.Model();
  // Changes to the right of the key columns need no refilling. With the I/E column shown, column
  // 12 is still let through, as it belongs to the keys there.
  if (Col > (!grid_.m_bTID && openModel.Flags.IEColumn ? 12 : kLastKeyColumn)) return;
  const std::string text = grid_.m_vasTable->CellText(Col, Row);
  if (text.empty()) return;
  // Read afresh on each change, because the definition lookup, the key lists and the value cells
  // all work from m_sAddRowParam and not from the cell.
  m_sAddRowParam = grid_.m_vasTable->CellText(kParameterColumn, Row);
  int start = 0;
  if (Col == kParameterColumn) {
    if (!LoadAddRowParameter()) {
      core::ShowWarning(grid_.Prompt(), "Error in CTable::ChangeAddRow - Parameter " + m_sAddRowParam +
                                      " not found in database. Contact Veltrane!");
      return;
    }
    // A new parameter makes the earlier keys meaningless, so the filling begins again at Region.
    start = kFirstKeyPosition;
  } else {
    const auto& positions = m_addRowLists.keyComboPositions;
    const auto found = std::find_if(positions.begin(), positions.end(),
                                    [Col](int position) { return grid::ColumnOfKey(position) == Col; });
    // A key cell the parameter does not choose from records nothing; the filling restarts.
    if (found != positions.end()) {
      // The choice is stored one entry above its position, and filling goes on with the next
      // position. A change in Item1 (position 1) is stored in entry 2 and filling starts at
      // position 2, so the columns to its left keep their values.
      m_asAddRowKeys[*found + 1] = text;
      start = *found + 1;
    }
  }
  // Filling goes left to right and stops at the first column left without a value, since item
  // lists depend on the regions chosen before them. Columns of kind Edit are passed over. After a
  // choice in Item6 the start is 7, the loop does not run and the row counts as complete.
  bool complete = true;
  for (int position = start; position <= kLastKeyPosition && complete; ++position)
    if (grid_.m_vasTable->CellKindAt(grid::ColumnOfKey(position), Row) == grid::CellKind::ComboList)
      complete = FillKeyColumnList(position);
  // Outside BASE the values come from the matching BASE row. In BASE itself the defaults written
  // by LoadAddRowParameter stand, apart from the capacity parameter, whose default depends on the
  // process.
  if (complete) {
    if (grid_.m_inputs.selection.EditScenarioName() != "BASE")
      SetAddRowValuesFromBase();
    else if (m_sAddRowParam == settings.Family.CapacityParameter)
      SetAddRowCapacityValue("BASE");
  }
  grid_.m_vasTable->SetActiveCell(GetNextAddRowCol() - (bAdjustCol ? 1 : 0), Row);
}

// Reads the parameter's definition and shapes the row to it: which key cells get a combo, which
// hold a fixed mark, the decimals and the default values. The lists themselves are filled
// afterwards by ChangeAddRow.
bool AddRowEditor::LoadAddRowParameter() {
  const core::Settings& settings = grid_.m_inputs.settings;
  const database::OpenModel& openModel = grid_.Model();
  const int row = grid_.m_vasTable->MaxRows();
  auto definition =
      grid_.Db().OpenReader("SELECT * FROM tblPARAMDATA WHERE Parameter = ?", {m_sAddRowParam});
  if (!definition.Next()) return false;
  std::string components[8];
  // Region has no component field in the table, so "@" is set by hand. Region2 takes part when
  // Cluster6 marks a bilateral trade parameter. The six table components follow, shifted by two
  // entries from position -1.
  components[0] = "@";
  m_lAddRowCluster6 = definition.Get("Cluster6").ToLong();
  components[1] = m_lAddRowCluster6 == grid::kBiTradeCluster ? "@" : "X";
  for (int j = 1; j <= 6; ++j) components[j + 1] = definition.Get("Component" + std::to_string(j)).TextOr();
  const dao::Value decimals = definition.Get("Decimals");
  const std::string defaultValue = definition.Get("Default").TextOr();
  const std::string ieDefault = definition.Get("IEOptcodeDefault").TextOr();

  m_addRowLists.keyComboCount = 0;
  m_addRowLists.keyComboPositions.clear();
  for (int position = kFirstKeyPosition; position <= kLastKeyPosition; ++position) {
    const int col = grid::ColumnOfKey(position);
    const grid::Block cell{col, row, col, row};
    const std::string& component = components[position + 1];
    m_asAddRowComponents[position + 1] = component;
    grid_.m_vasTable->SetBackColour(cell, settings.Options.AddColor);
    // "G" and "X" leave nothing to choose. A parameter with Component1 "T" and "X" elsewhere, not
    // bilateral, gives a count of 2 and the positions -1 and 1.
    if (component != "G" && component != "X") {
      ++m_addRowLists.keyComboCount;
      m_addRowLists.keyComboPositions.push_back(position);
      // Without clearing, SetKeyColumnList would keep a key chosen for the previous parameter
      // whenever the new list happens to contain it.
      m_asAddRowKeys[position + 1].clear();
      grid_.m_vasTable->SetCellKind(cell, grid::CellKind::ComboList);
      grid_.m_vasTable->SetLock(cell, false);
    } else {
      // Kind Edit is what makes ChangeAddRow skip this column when it fills the lists. The mark in
      // the cell still counts as the key's value in the BASE lookup.
      grid_.m_vasTable->SetCellKind(cell, grid::CellKind::Edit);
      grid_.m_vasTable->SetCellText(col, row, component == "X" ? "-" : "_");
    }
  }
  int firstValue = 12;
  // The I/E code takes column 12 and moves the first period to 13. TID data has no such column, so
  // its value stays in 12.
  if (!grid_.m_bTID && openModel.Flags.IEColumn) {
    grid_.m_vasTable->SetCellText(12, row, ieDefault);
    m_asAddRowKeys[kIEKey] = ieDefault;
    grid_.m_vasTable->SetLock({12, row, 12, row}, true);
    firstValue = 13;
  }
  // A null or non-numeric Decimals falls back to the standard number of places.
  const int places = decimals.IsNumeric() ? static_cast<int>(decimals.ToLong()) : kStandardDecimals;
  grid_.m_vasTable->SetCellText(kDecimalsColumn, row, std::to_string(places));
  grid_.m_vasTable->SetDecimals({firstValue, row, grid_.m_nDataCols, row}, places);
  for (int c = firstValue; c <= grid_.m_nDataCols; ++c) grid_.m_vasTable->SetCellText(c, row, defaultValue);
  return true;
}

// --- The value cells ---

void AddRowEditor::SetAddRowValuesFromBase() {
  const core::Settings& settings = grid_.m_inputs.settings;
  const database::OpenModel& openModel = grid_.Model();
  const int row = grid_.m_vasTable->MaxRows();
  dao::BoundSql sql{
      std::string("SELECT * FROM ") + (grid_.m_bTID ? "tblTIDDATA" : "tblTDATA") + " WHERE Parameter = ? AND Region = ? ",
      {dao::Value(m_sAddRowParam), dao::Value(grid_.m_vasTable->CellText(kRegionColumn, row))}};
  // The items are read from the cells and not from m_asAddRowKeys, so that the "-" and "_" of
  // unused positions take part in the match as well.
  for (int j = 1; j <= 6; ++j) {
    sql.text += "AND Item" + std::to_string(j) + " = ? ";
    sql.params.emplace_back(grid_.m_vasTable->CellText(kFirstItemColumn + j - 1, row));
  }
  sql.text += "AND ScenarioName = 'BASE'";
  auto base = grid_.Db().OpenReader(sql.text, sql.params);
  const bool ieColumn = !grid_.m_bTID && openModel.Flags.IEColumn;
  const int firstValue = ieColumn ? 13 : 12;
  // For the capacity parameter the substitute depends on the process and the edited scenario;
  // other parameters take Default from their definition. TID data fills column 12 alone.
  if (!base.Next()) {
    std::string value = m_sAddRowParam == settings.Family.CapacityParameter
                            ? GetCapUnitDefault(grid_.m_inputs.selection.EditScenarioName())
                            : basGlob::LookupValue(grid_.Db(), "tblPARAMDATA", "Parameter", m_sAddRowParam, "Default").TextOr();
    if (ieColumn) grid_.m_vasTable->SetCellText(12, row, "0");
    for (int c = grid_.m_bTID ? 12 : firstValue; c <= (grid_.m_bTID ? 12 : grid_.m_nDataCols); ++c)
      grid_.m_vasTable->SetCellText(c, row, value);
    return;
  }
  if (grid_.m_bTID) {
    grid_.m_vasTable->SetCellText(12, row, base.Get("Value").TextOr());
    return;
  }
  if (ieColumn) grid_.m_vasTable->SetCellText(12, row, base.Get("IEOptCode").TextOr());
  const std::vector<std::string>& periods = openModel.Periods.PeriodColumnNames;
  // Data columns and period names run in step: with the I/E column, column 13 reads the first
  // period and 15 the third. The names are indexed directly, so there must be one for each column
  // up to m_nDataCols.
  for (int c = firstValue; c <= grid_.m_nDataCols; ++c)
    grid_.m_vasTable->SetCellText(c, row, base.Get(periods[static_cast<size_t>(c - firstValue)]).TextOr());
}

// Region and process come from the add row's cells, so both must be filled before this is called.
std::string AddRowEditor::GetCapUnitDefault(const std::string& scenario) const {
  const int row = grid_.m_vasTable->MaxRows();
  const std::string process = grid_.m_vasTable->CellText(kFirstItemColumn, row);
  const std::string region = grid_.m_vasTable->CellText(kRegionColumn, row);
  std::int32_t flags = ListUtils::GetItemGroupFlags(grid_.Db(), scenario, process, region);
  // Flags of 0 mean that the edited scenario yields no sets for the process, so those of BASE
  // decide.
  if (flags == 0) flags = ListUtils::GetItemGroupFlags(grid_.Db(), "BASE", process, region);
  for (auto defaults =
           grid_.Db().OpenReader("SELECT CapUnitDefault, GroupFlags FROM tblCAPUNITDEFAULTS WHERE "
                                            "Component = 'T' ORDER BY rowid");
       defaults.Next();) {
    // The first row that shares a bit with the process and is not blank wins, in rowid order. With
    // flags 4, a row with GroupFlags 3 is skipped (3 & 4 = 0) and one with 6 is taken (6 & 4 = 4).
    if ((static_cast<std::int32_t>(defaults.Get(1).ToLong()) & flags) == 0) continue;
    if (std::string value = modUtilities::TrimBlanks(defaults.Get(0).TextOr()); !value.empty()) return value;
  }
  return "";
}

void AddRowEditor::SetAddRowCapacityValue(const std::string& scenario) {
  const int row = grid_.m_vasTable->MaxRows();
  const std::string value = GetCapUnitDefault(scenario);
  for (int c = 12; c <= grid_.m_nDataCols; ++c) grid_.m_vasTable->SetCellText(c, row, value);
}

// Works from the list counts that SetParameterList, LoadAddRowParameter and SetKeyColumnList leave
// behind, so it gives the right column only after the lists have been filled.
int AddRowEditor::GetNextAddRowCol() const {
  return grid::NextAddRowColumn(m_addRowLists, m_nAddRowCol, grid::Options().gbAddRowComboMemory,
                                grid_.Model().Flags.IEColumn ? 12 : 11);
}

void AddRowEditor::KeyCellChanged(int Col, int Row) {
  // Set before the call because ChangeAddRow ends by asking GetNextAddRowCol, which starts from
  // this column.
  m_nAddRowCol = Col;
  ChangeAddRow(Col, Row, true);
}

void AddRowEditor::RememberAddedRow(const std::string& parameter, const std::vector<std::string>& items) {
  if (!grid::Options().gbAddRowComboMemory) return;
  m_sMemoryParam = parameter;
  // Item1 goes to entry 2, in line with the key arrays, and six items end at entry 7. Entries 0
  // and 1 are not written, so no region is remembered.
  for (size_t i = 0; i < items.size(); ++i) m_asMemoryKeys[i + 2] = items[i];
}

}  // namespace paramgrid
