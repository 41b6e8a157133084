// The captions of the key columns: what the parameters a grid shows hold in each key column, and
// the key columns that none of them uses hidden.
#include <algorithm>
#include <string>
#include <vector>

#include "core/component_lookups.h"
#include "core/import_fields.h"
#include "core/program_state.h"
#include "grid/grid_controller.h"
#include "grid/sheet_grid.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

namespace {

constexpr int kEditData = 1;
constexpr int kResults = 3;
constexpr const char* kCommodityCaption = "Com/ComGrp";
constexpr const char* kProcessCaption = "Proc/Filter";

// One key column during a caption run: the components the shown parameters hold in it, each once
// in the order met (none while no parameter uses it).
struct KeyColumn {
  std::vector<std::string> components;

  void Add(const std::string& component) {
    if (std::find(components.begin(), components.end(), component) == components.end())
      components.push_back(component);
  }
};

bool IsCommodityComponent(const std::string& letter) { return letter == "D" || letter == "E"; }

bool IsProcessComponent(const std::string& letter) { return letter == "T" || letter == "1"; }

bool All(const std::vector<std::string>& components, bool (*kind)(const std::string&)) {
  return std::all_of(components.begin(), components.end(), kind);
}

// A column of one kind shows its plural ("Regions2" for the second region); process kinds merge
// to "Proc/Filter" and commodity kinds to "Com/ComGrp"; any other mix shows each kind's plural,
// joined by "/", so that no key column is left without a name.
std::string CaptionOf(const KeyColumn& column, int position) {
  if (column.components.size() == 1) {
    const std::string plural = basGlob::GetComponentPlural(column.components.front());
    return position == 0 ? plural + "2" : plural;
  }
  if (All(column.components, IsProcessComponent)) return kProcessCaption;
  if (All(column.components, IsCommodityComponent)) return kCommodityCaption;
  std::string caption;
  for (const std::string& component : column.components)
    caption += (caption.empty() ? "" : "/") + basGlob::GetComponentPlural(component);
  return caption;
}

}  // namespace

bool CTable::ColumnHasNoFilter(int position) const {
  if (!FilterApplied()) return true;
  if (position == -1) return BuildFilterRowsWhere("Region", "Region").text.empty();
  if (position == 0) return BuildFilterRowsWhere("Region2", "Region2").text.empty();
  const std::string key = "Item" + std::to_string(position);
  return BuildFilterRowsWhere(key, key).text.empty();
}

void CTable::SetKeyColumnCaptions(const std::string& paramTable, std::optional<bool> byCluster) {
  const core::ProgramState& state = core::State();
  std::string considered;
  for (int r = 1; r <= m_vasTable->MaxRows(); ++r) considered += m_vasTable->CellText(2, r) + '\t';
  if (state.DataMode == kEditData && m_vasTable->MaxRows() > 0)
    considered += m_vasTable->ComboList(2, m_vasTable->MaxRows());

  dao::BoundSql sql{"SELECT * FROM " + paramTable + " WHERE ", {}};
  if (byCluster.value_or(true)) {
    sql.text += "Cluster" + m_sClusterItemPos + "=? AND ";
    sql.params.emplace_back(m_nCluster);
  }
  sql.text += std::string("TID = ") + (m_bTID ? "True" : "False") + " ORDER BY Parameter";

  KeyColumn columns[8];
  bool any = false;
  // A grid never given its cluster lists no parameter.
  const bool noCluster = byCluster.value_or(true) && m_sClusterItemPos.empty();
  if (!noCluster)
    for (auto row = core::ModelDatabase().OpenReader(sql.text, sql.params); row.Next();) {
      any = true;
      if (ListUtils::FindInTabList(considered, row.Get("Parameter").TextOr()) == 0) continue;
      for (int position = -1; position <= 6; ++position) {
        std::string component;
        if (position == -1)
          component = "@";
        else if (position == 0)
          component = row.Get("Cluster6").ToLong() == grid::kBiTradeCluster ? "@" : "X";
        else
          component = row.Get("Component" + std::to_string(position)).TextOr();
        if (component == "G" || component == "X") continue;
        columns[position + 1].Add(component);
      }
    }

  if (!any) {
    for (int c = grid::ColumnOfKey(0); c <= grid::ColumnOfKey(6); ++c) HideColumn(c, true);
  } else {
    for (int position = -1; position <= 6; ++position) {
      const KeyColumn& column = columns[position + 1];
      const int col = grid::ColumnOfKey(position);
      if (column.components.empty()) {
        if (ColumnHasNoFilter(position))
          HideColumn(col, true);
        else if (static_cast<size_t>(col) < m_abColHidden.size())
          m_abColHidden[static_cast<size_t>(col)] = false;
      } else {
        HideColumn(col, false);
        m_vasTable->SetColumnCaption(col, CaptionOf(column, position));
      }
    }
  }

  SetHiddenRegionCol();
  if (!m_bTID) {
    SetHiddenEmptyNumericColumns();
    if (state.Flags.IEColumn) SetHiddenIEColumn();
  }
  if (state.DataMode != kResults)
    for (int c = m_nDataCols + 1; c <= m_nDataCols + 2; ++c) HideColumn(c, true);
}
