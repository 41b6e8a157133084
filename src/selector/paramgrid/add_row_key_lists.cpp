// The lists of the add row's key columns: the regions or items that may be entered in each key
// column of the chosen parameter, and the value each column takes at once.
#include <algorithm>

#include "core/data_modes.h"
#include "database/item_lookups.h"
#include "database/model_family.h"
#include "database/sql_lookups.h"
#include "selector/paramgrid/add_row_editor.h"
#include "grid/grid_options.h"
#include "grid/sheet_grid.h"
#include "grid/tab_list.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"
#include "regions/region_collections.h"

namespace {

using core::kEditData;
using modMultiRegion::kGlobalRegion;

// In character order "_" (95) comes after the digits and capitals, while "/" (47) stands just
// before "0" (48). The swap therefore sorts a name with an underscore ahead of one with a digit at
// the same place.
std::string SlashForUnderscore(std::string text) {
  std::replace(text.begin(), text.end(), '_', '/');
  return text;
}

}  // namespace

namespace paramgrid {

// Queries the candidates for one key column, drops those whose flags do not fit or that are
// already used, and lets SetKeyColumnList choose. The result tells ChangeAddRow whether it may go
// on to the next column.
bool AddRowEditor::FillKeyColumnList(int position) {
  if (grid_.DataMode() != kEditData) return false;
  const int row = grid_.m_vasTable->MaxRows();
  const int col = grid::ColumnOfKey(position);
  const auto& comboPositions = m_addRowLists.keyComboPositions;
  // The last column that offers a choice, which need not be Item6: with positions -1 and 1 it is
  // Item1.
  const bool last = !comboPositions.empty() && comboPositions.back() == position;

  // The last key column leaves out what a row of the same preceding cells already holds.
  std::vector<std::string> used;
  if (last) {
    // The whole stretch from the scenario to the column before this one is compared, so the cells
    // to the left must already hold their final values.
    const std::string before = grid_.m_vasTable->BlockText(1, row, col - 1, row);
    for (int r = 1; r <= grid_.m_vasTable->RecordCount(); ++r)
      if (grid_.m_vasTable->BlockText(1, r, col - 1, r) == before) used.push_back(grid_.m_vasTable->CellText(col, r));
  }
  // Regions have no flags in the parameter's definition. With 1 and 0 a region is kept when the
  // lowest bit of its GroupFlags is set: 3 passes, 2 does not.
  std::int32_t allowed = 1;
  std::int32_t excluded = 0;
  if (position >= 1) {
    const std::string p = std::to_string(position);
    allowed = static_cast<std::int32_t>(
        basGlob::LookupValue(grid_.Db(), "tblPARAMDATA", "Parameter", m_sAddRowParam, "GroupFlags" + p).ToLong());
    excluded = static_cast<std::int32_t>(
        basGlob::LookupValue(grid_.Db(), "tblPARAMDATA", "Parameter", m_sAddRowParam, "GroupFlagsExcl" + p).ToLong());
  }
  const dao::BoundSql sql = BuildKeyListSQL(position);
  std::string list;
  std::string first;
  long count = 0;
  for (auto entry = grid_.Db().OpenReader(sql.text, sql.params); entry.Next();) {
    const auto flags = static_cast<std::int32_t>(entry.Get(1).ToLong());
    // Here both tests look at the flags of the one candidate. With allowed 6 and excluded 8, flags
    // 2 pass, flags 1 fail the first test and flags 10 fail the second.
    if ((allowed & flags) == 0 || (excluded & flags) != 0) continue;
    const std::string item = entry.Get(0).TextOr();
    if (std::find(used.begin(), used.end(), item) != used.end()) continue;
    if (count++ == 0) first = item;
    list += item + '\t';
  }
  const bool decided = SetKeyColumnList(list, first, count, position);
  // The lists further right were built for the previous value of this column, so they are emptied.
  // ChangeAddRow builds them again as far as the keys are decided.
  if (!last)
    for (int c = col + 1; c <= 11; ++c)
      if (grid_.m_vasTable->CellKindAt(c, row) == grid::CellKind::ComboList) grid_.m_vasTable->SetComboList({c, row, c, row}, "");
  return decided;
}

// Each branch selects the name first and the flags second, because FillKeyColumnList reads the
// fields by index. Values must be added in the order in which their question marks appear in the
// text.
dao::BoundSql AddRowEditor::BuildKeyListSQL(int position) const {
  const database::OpenModel& openModel = grid_.Model();
  dao::BoundSql sql;
  // A global parameter can be entered for the global region alone, and any other parameter for the
  // remaining regions.
  auto regionScope = [&] {
    const bool global = ListUtils::IsGlobalParameter(grid_.Model(), m_sAddRowParam);
    sql.text += std::string(global ? "AND (Region = ?) " : "AND (Region <> ?) ");
    sql.params.emplace_back(kGlobalRegion);
  };
  if (position <= 0) {
    sql.text = "SELECT Region AS Item, GroupFlags FROM tblRegions ";
    // The second region is not tied to the selection: it may be any region but the global one and
    // "-", the mark of an unused key.
    if (position == 0) {
      sql.text += "WHERE (Region <> '-') AND (Region <> ?) ";
      sql.params.emplace_back(kGlobalRegion);
    } else if (grid_.OnParameterTab() || grid_.OnStochasticTab()) {
      std::vector<std::string> regions;
      for (const auto& entry : openModel.gcolSelectedRegions) regions.push_back(entry.item);
      sql.text += "WHERE Region IN (" + dao::BindInList(regions, sql.params) + ") ";
      regionScope();
    } else if (grid_.OnTradeTab()) {
      sql.text += "WHERE Region IN (" + dao::BindInList(GetSelectedTradeRegions(), sql.params) + ") AND (Region <> ?) ";
      sql.params.emplace_back(kGlobalRegion);
    } else {
      std::vector<std::string> regions;
      // Each selected entry carries its region at the front and its items behind it, so an entry
      // must never be empty here. The other users of the collection skip that first element.
      for (const auto& entry : grid_.m_colRegionItemsSelected) regions.push_back(entry.item.front());
      sql.text += "WHERE Region IN (" + dao::BindInList(regions, sql.params) + ") ";
      regionScope();
    }
    {
      // Both region columns are filtered on the same table field, but each has its own column
      // filter, hence the different key.
      const dao::BoundSql filter = filterRows_("Region", position == 0 ? "Region2" : "Region");
      sql.text += filter.text;
      sql.params.insert(sql.params.end(), filter.params.begin(), filter.params.end());
    }
    sql.text += "ORDER BY Region ";
    return sql;
  }

  const std::string& component = m_asAddRowComponents[position + 1];
  sql.text =
      "SELECT DISTINCT tblITEMS.Item, GroupFlags FROM tblITEMS INNER JOIN "
      "tblSETS "
      "ON (tblITEMS.Item = tblSETS.Item AND tblITEMS.Region = tblSETS.Region) ";
  // A "D" position accepts the items of component "E" as well.
  if (component == "D") {
    sql.text += "WHERE ((Component = 'D') OR (Component = 'E')) ";
  } else {
    sql.text += "WHERE (Component = ?) ";
    sql.params.emplace_back(component);
  }
  sql.text += "AND ((ScenarioName = ?) OR (ScenarioName = 'BASE')) ";
  sql.params.emplace_back(grid_.m_inputs.selection.EditScenarioName());
  // The region that an item belongs to is derived from the two region keys, so these must be
  // decided before an item list is built.
  const std::string region = modMARKAL_TIMES::GetRegionForIndexPosition(
      grid_.Model(), "tblParamData", m_sAddRowParam, m_asAddRowKeys[0], m_asAddRowKeys[1],
      static_cast<std::int16_t>(position));
  // True for the position that the grid's own selection fills; that column is limited to the
  // selected items, except on the parameter tab.
  const bool itemPosition = std::to_string(position) == grid_.m_sClusterItemPos;
  auto selectedItems = [&](const std::string& key) {
    std::vector<std::string> items;
    // Copying starts after the first element, which is the region and not an item.
    if (const std::vector<std::string>* collection = grid_.m_colRegionItemsSelected.Find(key))
      items.assign(collection->begin() + (collection->empty() ? 0 : 1), collection->end());
    sql.text += "AND tblITEMS.ITEM IN (" + dao::BindInList(items, sql.params) + ") ";
  };
  if (grid_.OnTradeTab() || grid_.OnParameterTab()) {
    sql.text += "AND (tblITEMS.Region = ?) ";
    sql.params.emplace_back(region);
    if (grid_.OnTradeTab() && itemPosition) selectedItems("");
  } else if (itemPosition) {
    selectedItems(region);
  } else {
    sql.text += "AND (tblITEMS.Region = ?) ";
    sql.params.emplace_back(region);
  }
  {
    const dao::BoundSql filter = filterRows_("tblITEMS.Item", "Item" + std::to_string(position));
    sql.text += filter.text;
    sql.params.insert(sql.params.end(), filter.params.begin(), filter.params.end());
  }
  // The order matters beyond display: FindNextListEntry returns the first larger entry it meets,
  // which is the next one only in a sorted list.
  sql.text += "ORDER BY tblITEMS.Item ";
  return sql;
}

// Collects the items of all the selected entries and asks in which regions they exist as trade
// processes, in the edited scenario or in BASE. DISTINCT keeps a region shared by several
// processes from being returned twice.
std::vector<std::string> AddRowEditor::GetSelectedTradeRegions() const {
  std::vector<std::string> items;
  for (const auto& entry : grid_.m_colRegionItemsSelected)
    items.insert(items.end(), entry.item.begin() + (entry.item.empty() ? 0 : 1), entry.item.end());
  dao::BoundSql sql{
      "SELECT DISTINCT tblITEMS.Region AS Region FROM tblITEMS "
      "INNER JOIN tblSETS "
      "ON (tblITEMS.Region = tblSETS.Region AND tblITEMS.Item = "
      "tblSETS.Item) WHERE (Component = 'T') AND "
      "(tblITEMS.Item IN (",
      {}};
  sql.text += dao::BindInList(items, sql.params) +
              ")) AND ((ScenarioName = ?) OR (ScenarioName = 'BASE')) ORDER BY "
              "tblITEMS.Region";
  // Added after the item list because its question mark comes later in the text.
  sql.params.emplace_back(grid_.m_inputs.selection.EditScenarioName());
  std::vector<std::string> regions;
  for (auto row = grid_.Db().OpenReader(sql.text, sql.params); row.Next();)
    regions.push_back(row.Get(0).TextOr());
  return regions;
}

bool AddRowEditor::SetKeyColumnList(const std::string& list, const std::string& first, long count, int position) {
  const core::ProgramOptions& options = grid_.m_inputs.settings.Options;
  const int row = grid_.m_vasTable->MaxRows();
  const int col = grid::ColumnOfKey(position);
  const grid::Block cell{col, row, col, row};
  // A reference, so the value chosen below is recorded for the columns filled later, whose region
  // is looked up from these keys.
  std::string& key = m_asAddRowKeys[position + 1];
  grid_.m_vasTable->SetComboList(cell, list);
  // The count is kept for GetNextAddRowCol, which uses it to place the cursor.
  m_addRowLists.keyListCounts[static_cast<size_t>(position + 1)] = count;
  const std::vector<std::string> entries = grid::TabListEntries(list);
  const auto listed = [&](const std::string& value) {
    return std::find(entries.begin(), entries.end(), value) != entries.end();
  };
  // Returning false stops the filling at this column, and the stored text explains the coloured
  // cell.
  if (count == 0) {
    grid_.m_vasTable->SetCellText(col, row, "");
    grid_.m_vasTable->SetBackColour(cell, options.ProblemColor);
    m_sAddRowProblem = "Region or Item Combobox list is empty.";
    grid_.m_vasTable->SetLock(cell, true);
    return false;
  }
  grid_.m_vasTable->SetLock(cell, false);
  grid_.m_vasTable->SetBackColour(cell, count == 1 ? options.AddSingleColor : options.AddColor);
  if (count == 1) {
    key = first;
  } else if (grid::Options().gbAddRowComboMemory) {
    // With the memory on, several entries never leave the cell empty. In the last column the row
    // just added is missing from the list, so its successor comes up: with A2 remembered and A1
    // and A3 listed, A3 is chosen. A different parameter starts at the first entry.
    const std::string& remembered = m_asMemoryKeys[position + 1];
    if (m_sMemoryParam != m_sAddRowParam)
      key = first;
    else
      key = listed(remembered) ? remembered : FindNextListEntry(list, count, remembered);
  } else if (!listed(key)) {
    // A value that the new list no longer offers is dropped, which leaves the cell empty for the
    // user and holds back the columns after it.
    key.clear();
  }
  grid_.m_vasTable->SetCellText(col, row, key);
  return !key.empty();
}

std::string AddRowEditor::FindNextListEntry(const std::string& list, long, const std::string& value) {
  const std::vector<std::string> entries = grid::TabListEntries(list);
  const std::string target = SlashForUnderscore(value);
  // For the list A_2, A1, B the value A1 gives B, since "A/2" is smaller than "A1". The value B
  // has no successor and wraps round to A_2.
  for (const std::string& entry : entries)
    if (SlashForUnderscore(entry) > target) return entry;
  return entries.empty() ? "" : entries.front();
}

// Turns the selected regions into a restriction on the parameter list. An empty result means no
// restriction, which is the case for a model without global parameters and for a selection that
// mixes the global region with others.
std::string AddRowEditor::GlobalParamCondition() const {
  if (!grid_.Model().Flags.IsGlobalParam) return "";
  bool global = false;
  bool other = false;
  for (const auto& entry : grid_.m_colRegionsSelected) (entry.item == "_GLOBAL" ? global : other) = true;
  if (global && other) return "";
  if (global) return " AND (IsGlobalParam = True) ";
  if (other) return " AND (IsGlobalParam = False) ";
  // Reached when neither flag was set, that is, when no region is selected. The user is told and
  // the list stays unrestricted.
  grid_.Prompt().Say("CTable::GlobalParamCondition - logic error! Please contact Veltrane.", ui::Buttons::OK,
               ui::Icon::Exclamation);
  return "";
}

}  // namespace paramgrid
