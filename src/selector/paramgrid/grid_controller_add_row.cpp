// The grid controller's add row (Edit Data, the grid's last row): its set-up after every reload,
// its parameter list, the loading of the chosen parameter and the value cells it fills.
#include <algorithm>

#include "core/data_modes.h"
#include "core/error_text.h"
#include "core/text_helpers.h"
#include "database/item_lookups.h"
#include "database/sql_lookups.h"
#include "selector/paramgrid/grid_controller.h"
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
// Key positions run from -1 to 6: two come before the six Component fields, and 1 to 6 match
// Component1 to Component6. Arrays over them are indexed by position + 1, so position -1 sits at 0
// and position 6 at 7.
constexpr int kFirstKeyPosition = -1;
constexpr int kLastKeyPosition = 6;
// This is the slot in m_asAddRowKeys just past the eight key positions, which fill indexes 0 to 7.
constexpr int kIEKey = 8;
using grid::kStandardDecimals;

std::string BooleanWord(bool value) { return value ? "True" : "False"; }

// Text and parameters are appended together because the ? marks are matched by order. A part must
// therefore be added at the point in the statement where its own marks belong.
void Append(dao::BoundSql& sql, const dao::BoundSql& part) {
  sql.text += part.text;
  sql.params.insert(sql.params.end(), part.params.begin(), part.params.end());
}

}  // namespace

// Run this before the parameter list is filled, since FillParameterListBySets reads the scenario
// back from column 1 of this row.
void CTable::InitAddRow() {
  const core::Settings& settings = m_inputs.settings;
  const int row = m_vasTable->MaxRows();
  const grid::Colour add = settings.Options.AddColor;
  SetAddRowCaption();
  m_vasTable->SetCellText(1, row, m_inputs.selection.EditScenarioName());
  m_vasTable->SetLock({1, row, 1, row}, true);
  m_vasTable->SetBackColour({1, row, 1, row}, add);
  m_vasTable->SetCellKind({kParameterColumn, row, kParameterColumn, row}, grid::CellKind::ComboList);
  m_vasTable->SetBackColour({kParameterColumn, row, kParameterColumn, row}, add);
  // The key cells start out empty and locked. LoadAddRowParameter unlocks the ones the chosen
  // parameter lets the user pick, so no key can be entered before there is a parameter.
  for (int c = kRegionColumn; c <= kLastKeyColumn; ++c) {
    m_vasTable->SetCellText(c, row, "");
    m_vasTable->SetBackColour({c, row, c, row}, add);
    m_vasTable->SetLock({c, row, c, row}, true);
  }
  m_vasTable->SetBackColour({12, row, m_nDataCols, row}, add);
  m_vasTable->ClearBlockText(12, row, m_nDataCols, row);
  m_vasTable->SetLock({12, row, m_nDataCols, row}, false);
}

void CTable::SetAddRowCaption() {
  // Only in Edit Data is the last row an add row, and with no rows at all the row number would be
  // 0, the heading row.
  if (DataMode() != kEditData || m_vasTable->MaxRows() == 0) return;
  m_vasTable->SetRowHeaderText(m_vasTable->MaxRows(), grid::Options().gbAddRowComboMemory ? "CM" : "Add");
}

// --- The parameter list ---

void CTable::FillParameterListBySets() {
  if (DataMode() != kEditData) return;
  // A column name cannot be bound as a parameter, so the cluster position is joined into the text
  // and only the cluster number is bound. Position "2" gives (Cluster2=?).
  dao::BoundSql sql{"SELECT * FROM tblPARAMDATA WHERE (GroupFlags <> 0) AND (Cluster" + m_sClusterItemPos +
                        "=?) AND (TID = " + BooleanWord(m_bTID) + ") ",
                    {dao::Value(m_nCluster)}};
  if (!OnStochasticTab()) sql.text += GlobalParamCondition();
  // The filter brings its own parameters, so it goes in after the cluster condition and before
  // ORDER BY.
  if (FilterApplied()) Append(sql, BuildFilterRowsWhere("Parameter", "Parameter"));
  sql.text += " ORDER BY Parameter";

  const int addRow = m_vasTable->MaxRows();
  const std::string scenario = m_vasTable->CellText(1, addRow);
  std::int32_t flagsOR = 0;
  std::int32_t flagsAND = 0;
  m_cselParent->GetFlagsSelORandAND(Db(), scenario, flagsOR, flagsAND);
  std::vector<std::string> present;
  // With a single item selected, the parameters it already has in this scenario are gathered from
  // the rows above the add row. The loop stops short of the add row itself.
  if (!m_bMultipleItemsSelected)
    for (int r = 1; r < addRow; ++r)
      if (m_vasTable->CellText(1, r) == scenario) present.push_back(m_vasTable->CellText(kParameterColumn, r));

  const std::string allowedField = "GroupFlags" + m_sClusterItemPos;
  const std::string excludedField = "GroupFlagsExcl" + m_sClusterItemPos;
  std::string list;
  std::string first;
  long count = 0;
  for (auto row = Db().OpenReader(sql.text, sql.params); row.Next();) {
    const std::int32_t allowed = static_cast<std::int32_t>(row.Get(allowedField).ToLong());
    const std::int32_t excluded = static_cast<std::int32_t>(row.Get(excludedField).ToLong());
    // A parameter stays when its allowed flags share at least one bit with flagsOR and its
    // excluded flags share none with flagsAND. Allowed 6 with flagsOR 4 passes (6 & 4 = 4), but
    // excluded 1 with flagsAND 3 then drops it (1 & 3 = 1). If flagsOR is 0, nothing passes.
    if ((allowed & flagsOR) == 0 || (excluded & flagsAND) != 0) continue;
    const std::string parameter = row.Get("Parameter").TextOr();
    if (!m_bMultipleItemsSelected && std::find(present.begin(), present.end(), parameter) != present.end()) {
      // A parameter the item alone indexes can hold only the row it has.
      bool otherIndex = false;
      // The selected item's own position is skipped. At position "1", a parameter already present
      // is dropped if Component2 to Component6 are all "X". A single "G" or other code among them
      // keeps it in the list.
      for (int j = 1; j <= 6 && !otherIndex; ++j)
        otherIndex = std::to_string(j) != m_sClusterItemPos && row.Get("Component" + std::to_string(j)).TextOr() != "X";
      if (!otherIndex) continue;
    }
    if (count++ == 0) first = parameter;
    // Each name ends with a tab, the last one too. SetParameterList relies on that closing tab
    // when it searches for a whole name.
    list += parameter + '\t';
  }
  SetParameterList(list, first, count);
}

// Builds the list from the cluster on the trade tab and from the ready-made region and item
// condition elsewhere. Unlike FillParameterListBySets, it compares no group flags with the
// selection and does not leave out parameters the grid already shows.
void CTable::FillParameterListAll() {
  const database::OpenModel& openModel = Model();
  if (DataMode() != kEditData) return;
  dao::BoundSql sql;
  if (OnTradeTab()) {
    sql = {"SELECT * FROM tblParamData WHERE (GroupFlags <> 0) AND (Cluster" + m_sClusterItemPos +
               " = ?) AND (TID = " + BooleanWord(m_bTID) + ") ",
           {dao::Value(m_nCluster)}};
    if (openModel.Flags.IsGlobalParam) sql.text += "AND (IsGlobalParam = False) ";
  } else {
    sql.text = "SELECT * FROM tblPARAMDATA WHERE ";
    // m_sSQLRegionItems must already hold a condition: it directly follows WHERE, and the text
    // added below begins with AND.
    Append(sql, m_sSQLRegionItems);
  }
  if (FilterApplied()) Append(sql, BuildFilterRowsWhere("Parameter", "Parameter"));
  sql.text += " AND TID = " + BooleanWord(m_bTID) + " ORDER BY Parameter";

  std::string list;
  std::string first;
  long count = 0;
  for (auto row = Db().OpenReader(sql.text, sql.params); row.Next();) {
    const std::string parameter = row.Get("Parameter").TextOr();
    if (count++ == 0) first = parameter;
    list += parameter + '\t';
  }
  SetParameterList(list, first, count);
}

// Shared last step of both list builders. It ends in one of three states: an empty list locks the
// cell and records a problem, a single or remembered parameter is taken at once, and otherwise the
// user is left to choose.
void CTable::SetParameterList(const std::string& list, const std::string& first, long count) {
  const core::ProgramOptions& options = m_inputs.settings.Options;
  const int row = m_vasTable->MaxRows();
  const grid::Block cell{kParameterColumn, row, kParameterColumn, row};
  m_addRowLists.paramListCount = count;
  m_vasTable->SetComboList(cell, list);
  // A lone parameter is taken whatever the memory holds. The remembered one is taken only if it is
  // in the list, and the tabs on both sides of the search text stop a short name from matching the
  // start or end of a longer one.
  std::string taken;
  if (count == 1) {
    taken = first;
  } else if (count > 1 && grid::Options().gbAddRowComboMemory && !m_sMemoryParam.empty() &&
             ('\t' + list).find('\t' + m_sMemoryParam + '\t') != std::string::npos) {
    taken = m_sMemoryParam;
  }
  if (count == 0) {
    m_vasTable->SetCellText(kParameterColumn, row, "");
    // TextTipFetch recognises a problem cell by this colour and then shows the stored problem text
    // instead of a description.
    m_vasTable->SetBackColour(cell, options.ProblemColor);
    m_sAddRowProblem = "Parameter combobox list is empty.";
    m_vasTable->SetLock(cell, true);
    m_nAddRowCol = 1;
    m_vasTable->SetActiveCell(1, row);
  } else if (!taken.empty()) {
    // The text must be in the cell before ChangeAddRow is called, as that method reads the
    // parameter from the cell and returns at once when it is empty.
    m_vasTable->SetCellText(kParameterColumn, row, taken);
    m_vasTable->SetBackColour(cell, count == 1 ? options.AddSingleColor : options.AddColor);
    m_vasTable->SetLock(cell, false);
    m_nAddRowCol = kParameterColumn;
    ChangeAddRow(kParameterColumn, row, false);
  } else {
    m_vasTable->SetCellText(kParameterColumn, row, "");
    m_vasTable->SetBackColour(cell, options.AddColor);
    m_vasTable->SetLock(cell, false);
    m_nAddRowCol = 1;
    m_vasTable->SetActiveCell(kParameterColumn, row);
    // The value -1 means that no parameter is loaded yet. After a load the count is 0 or more,
    // where 0 means the parameter leaves no key to choose.
    m_addRowLists.keyComboCount = -1;
  }
}

// --- A change in the add row ---

void CTable::ChangeAddRow(int Col, int Row, bool bAdjustCol) {
  const core::Settings& settings = m_inputs.settings;
  const database::OpenModel& openModel = Model();
  // Changes in the value cells need no follow-up. In the time series grid with an IE column the
  // limit moves to 12 to take that column in.
  if (Col > (!m_bTID && openModel.Flags.IEColumn ? 12 : kLastKeyColumn)) return;
  const std::string text = m_vasTable->CellText(Col, Row);
  if (text.empty()) return;
  m_sAddRowParam = m_vasTable->CellText(kParameterColumn, Row);
  int start = 0;
  if (Col == kParameterColumn) {
    if (!LoadAddRowParameter()) {
      core::ShowWarning(Prompt(), "Error in CTable::ChangeAddRow - Parameter " + m_sAddRowParam +
                                      " not found in database. Contact Veltrane!");
      return;
    }
    // A new parameter changes which keys are open, so all the key lists are filled again from the
    // first position.
    start = kFirstKeyPosition;
  } else {
    const auto& positions = m_addRowLists.keyComboPositions;
    const auto found = std::find_if(positions.begin(), positions.end(),
                                    [Col](int position) { return grid::ColumnOfKey(position) == Col; });
    // A key cell the parameter does not choose from records nothing; the filling restarts.
    if (found != positions.end()) {
      // The two additions differ in purpose: here + 1 turns a position into an array index, below
      // it moves on to the next position. A choice at position 2 is stored at index 3, and filling
      // resumes at position 3, leaving the earlier lists as they are.
      m_asAddRowKeys[*found + 1] = text;
      start = *found + 1;
    }
  }
  // Filling goes from left to right and stops at the first list for which FillKeyColumnList
  // returns false. Cells that are not combo lists hold a fixed mark and are passed over.
  bool complete = true;
  for (int position = start; position <= kLastKeyPosition && complete; ++position)
    if (m_vasTable->CellKindAt(grid::ColumnOfKey(position), Row) == grid::CellKind::ComboList)
      complete = FillKeyColumnList(position);
  if (complete) {
    // Values are filled in only once all key lists are settled, because the BASE lookup needs the
    // full key. When BASE itself is edited, parameters other than the capacity one keep the
    // default that LoadAddRowParameter wrote.
    if (m_inputs.selection.EditScenarioName() != "BASE")
      SetAddRowValuesFromBase();
    else if (m_sAddRowParam == settings.Family.CapacityParameter)
      SetAddRowCapacityValue("BASE");
  }
  m_vasTable->SetActiveCell(GetNextAddRowCol() - (bAdjustCol ? 1 : 0), Row);
}

bool CTable::LoadAddRowParameter() {
  const core::Settings& settings = m_inputs.settings;
  const database::OpenModel& openModel = Model();
  const int row = m_vasTable->MaxRows();
  auto definition =
      Db().OpenReader("SELECT * FROM tblPARAMDATA WHERE Parameter = ?", {m_sAddRowParam});
  // An unknown parameter is reported before any cell or key of the row has been changed.
  if (!definition.Next()) return false;
  std::string components[8];
  // The first key position is open for every parameter. The second is open only for the bilateral
  // trade cluster and otherwise gets "X", like an unused component.
  components[0] = "@";
  m_lAddRowCluster6 = definition.Get("Cluster6").ToLong();
  components[1] = m_lAddRowCluster6 == grid::kBiTradeCluster ? "@" : "X";
  for (int j = 1; j <= 6; ++j) components[j + 1] = definition.Get("Component" + std::to_string(j)).TextOr();
  const dao::Value decimals = definition.Get("Decimals");
  const std::string defaultValue = definition.Get("Default").TextOr();
  const std::string ieDefault = definition.Get("IEOptcodeDefault").TextOr();

  // Counts and positions are rebuilt from nothing, so that no key of the previous parameter
  // remains in the list ChangeAddRow searches.
  m_addRowLists.keyComboCount = 0;
  m_addRowLists.keyComboPositions.clear();
  for (int position = kFirstKeyPosition; position <= kLastKeyPosition; ++position) {
    const int col = grid::ColumnOfKey(position);
    const grid::Block cell{col, row, col, row};
    const std::string& component = components[position + 1];
    m_asAddRowComponents[position + 1] = component;
    m_vasTable->SetBackColour(cell, settings.Options.AddColor);
    // Any code other than "G" and "X" makes the cell a list to choose from and clears the key
    // remembered for it.
    if (component != "G" && component != "X") {
      ++m_addRowLists.keyComboCount;
      m_addRowLists.keyComboPositions.push_back(position);
      m_asAddRowKeys[position + 1].clear();
      m_vasTable->SetCellKind(cell, grid::CellKind::ComboList);
      m_vasTable->SetLock(cell, false);
    } else {
      m_vasTable->SetCellKind(cell, grid::CellKind::Edit);
      // These marks are part of the key: SetAddRowValuesFromBase sends the cell texts unchanged as
      // Item values, and TextTipFetch shows no tip for them. A Component3 of "G" puts "_" in the
      // cell of position 3.
      m_vasTable->SetCellText(col, row, component == "X" ? "-" : "_");
    }
  }
  // The IE column, when there is one, takes column 12 and pushes the first value to 13. It is
  // filled and locked here and kept out of the decimals and the default value below.
  int firstValue = 12;
  if (!m_bTID && openModel.Flags.IEColumn) {
    m_vasTable->SetCellText(12, row, ieDefault);
    m_asAddRowKeys[kIEKey] = ieDefault;
    m_vasTable->SetLock({12, row, 12, row}, true);
    firstValue = 13;
  }
  // A parameter without a numeric Decimals entry gets the standard number of places.
  const int places = decimals.IsNumeric() ? static_cast<int>(decimals.ToLong()) : kStandardDecimals;
  m_vasTable->SetCellText(kDecimalsColumn, row, std::to_string(places));
  m_vasTable->SetDecimals({firstValue, row, m_nDataCols, row}, places);
  for (int c = firstValue; c <= m_nDataCols; ++c) m_vasTable->SetCellText(c, row, defaultValue);
  return true;
}

// --- The value cells ---

void CTable::SetAddRowValuesFromBase() {
  const core::Settings& settings = m_inputs.settings;
  const database::OpenModel& openModel = Model();
  const int row = m_vasTable->MaxRows();
  // The two tables differ in shape: tblTIDDATA is read through one Value field, tblTDATA through
  // one field for each period.
  dao::BoundSql sql{
      std::string("SELECT * FROM ") + (m_bTID ? "tblTIDDATA" : "tblTDATA") + " WHERE Parameter = ? AND Region = ? ",
      {dao::Value(m_sAddRowParam), dao::Value(m_vasTable->CellText(kRegionColumn, row))}};
  // Parameters are added in the order of the marks: parameter, region, then items 1 to 6 from
  // neighbouring columns. Item 3 comes from kFirstItemColumn + 2.
  for (int j = 1; j <= 6; ++j) {
    sql.text += "AND Item" + std::to_string(j) + " = ? ";
    sql.params.emplace_back(m_vasTable->CellText(kFirstItemColumn + j - 1, row));
  }
  sql.text += "AND ScenarioName = 'BASE'";
  auto base = Db().OpenReader(sql.text, sql.params);
  const bool ieColumn = !m_bTID && openModel.Flags.IEColumn;
  const int firstValue = ieColumn ? 13 : 12;
  // With no BASE row to copy, the capacity parameter takes its unit default, others the Default of
  // their definition, and the IE code becomes 0.
  if (!base.Next()) {
    std::string value = m_sAddRowParam == settings.Family.CapacityParameter
                            ? GetCapUnitDefault(m_inputs.selection.EditScenarioName())
                            : basGlob::LookupValue(Db(), "tblPARAMDATA", "Parameter", m_sAddRowParam, "Default").TextOr();
    if (ieColumn) m_vasTable->SetCellText(12, row, "0");
    for (int c = m_bTID ? 12 : firstValue; c <= (m_bTID ? 12 : m_nDataCols); ++c)
      m_vasTable->SetCellText(c, row, value);
    return;
  }
  if (m_bTID) {
    m_vasTable->SetCellText(12, row, base.Get("Value").TextOr());
    return;
  }
  if (ieColumn) m_vasTable->SetCellText(12, row, base.Get("IEOptCode").TextOr());
  // Period names are taken by distance from the first value column: with an IE column, column 13
  // reads name 0 and column 15 name 2. The index is unchecked, so there must be a name for each
  // value column up to m_nDataCols.
  const std::vector<std::string>& periods = openModel.Periods.PeriodColumnNames;
  for (int c = firstValue; c <= m_nDataCols; ++c)
    m_vasTable->SetCellText(c, row, base.Get(periods[static_cast<size_t>(c - firstValue)]).TextOr());
}

// Finds the capacity unit for the process and region in the add row, so both cells must be filled
// first. It returns an empty text when no default fits.
std::string CTable::GetCapUnitDefault(const std::string& scenario) const {
  const int row = m_vasTable->MaxRows();
  const std::string process = m_vasTable->CellText(kFirstItemColumn, row);
  const std::string region = m_vasTable->CellText(kRegionColumn, row);
  std::int32_t flags = ListUtils::GetItemGroupFlags(Db(), scenario, process, region);
  // An item without group flags in the given scenario is looked up again in BASE.
  if (flags == 0) flags = ListUtils::GetItemGroupFlags(Db(), "BASE", process, region);
  for (auto defaults =
           Db().OpenReader("SELECT CapUnitDefault, GroupFlags FROM tblCAPUNITDEFAULTS WHERE "
                                            "Component = 'T' ORDER BY rowid");
       defaults.Next();) {
    // The first row in rowid order that shares a flag with the process and has a non-blank unit
    // wins, so table order decides between several matches. Flags of 0 match no row.
    if ((static_cast<std::int32_t>(defaults.Get(1).ToLong()) & flags) == 0) continue;
    if (std::string value = modUtilities::TrimBlanks(defaults.Get(0).TextOr()); !value.empty()) return value;
  }
  return "";
}

void CTable::SetAddRowCapacityValue(const std::string& scenario) {
  const int row = m_vasTable->MaxRows();
  const std::string value = GetCapUnitDefault(scenario);
  for (int c = 12; c <= m_nDataCols; ++c) m_vasTable->SetCellText(c, row, value);
}
