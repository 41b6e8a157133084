// The captions of the key columns: what the parameters a grid shows hold in each key column, and
// the key columns that none of them uses hidden.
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

// One key column during a caption run: the component it holds ("X" while no parameter uses it),
// whether it gets a caption, a merged caption, and the kind of its first component.
struct KeyColumn {
  std::string component = "X";
  bool captioned = true;
  std::string merged;
  bool firstIsProcess = false;
  bool firstIsCommodity = false;
};

}  // namespace

bool CTable::IsCommodityComponent(const std::string& letter) { return letter == "D" || letter == "E"; }

bool CTable::IsProcessComponent(const std::string& letter) { return letter == "T" || letter == "1"; }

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
        KeyColumn& column = columns[position + 1];
        if (column.component == "X") {
          column.component = component;
          column.firstIsProcess = IsProcessComponent(component);
          column.firstIsCommodity = IsCommodityComponent(component);
        } else if (column.component != component) {
          if (column.firstIsProcess && IsProcessComponent(component))
            column.merged = kProcessCaption;
          else if (column.firstIsCommodity && IsCommodityComponent(component))
            column.merged = kCommodityCaption;
          else
            column.captioned = false;
        }
      }
    }

  if (!any) {
    for (int c = grid::ColumnOfKey(0); c <= grid::ColumnOfKey(6); ++c) HideColumn(c, true);
  } else {
    for (int position = -1; position <= 6; ++position) {
      const KeyColumn& column = columns[position + 1];
      const int col = grid::ColumnOfKey(position);
      if (!column.captioned) {
        HideColumn(col, false);
      } else if (column.component == "X") {
        if (ColumnHasNoFilter(position))
          HideColumn(col, true);
        else if (static_cast<size_t>(col) < m_abColHidden.size())
          m_abColHidden[static_cast<size_t>(col)] = false;
      } else {
        HideColumn(col, false);
        const std::string caption =
            !column.merged.empty() ? column.merged : basGlob::GetComponentPlural(column.component);
        m_vasTable->SetColumnCaption(col, position == 0 && column.merged.empty() ? caption + "2" : caption);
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
