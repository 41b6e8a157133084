// The captions of the key columns: what the parameters a grid shows hold in each key column, each
// whole, and the key columns that none of them uses hidden.
#include <string>
#include <vector>

#include "core/data_modes.h"
#include "core/import_fields.h"
#include "database/key_column_captions.h"
#include "selector/paramgrid/record_source_builder.h"
#include "grid/add_row_lists.h"
#include "grid/sheet_grid.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

namespace {

using core::kEditData;
using core::kResults;

}  // namespace

namespace paramgrid {

// Position -1 is Region, 0 is Region2 and 1 to 6 are the items. SetKeyColumnCaptions hides an
// unused column only when this returns true, so that a column with a filter on it stays in view.
bool RecordSourceBuilder::ColumnHasNoFilter(int position) const {
  if (!grid_.FilterApplied()) return true;
  if (position == -1) return grid_.BuildFilterRowsWhere("Region", "Region").text.empty();
  if (position == 0) return grid_.BuildFilterRowsWhere("Region2", "Region2").text.empty();
  const std::string key = "Item" + std::to_string(position);
  return grid_.BuildFilterRowsWhere(key, key).text.empty();
}

void RecordSourceBuilder::SetKeyColumnCaptions(const std::string& paramTable, std::optional<bool> byCluster,
                                  const std::vector<dao::Value>& recordParameters) {
  // An empty byCluster counts as True in both tests below. ChangeItem passes False on the
  // parameter tab and for the times family on the trade tab, otherwise nothing.
  const database::OpenModel& openModel = grid_.Model();
  // The parameters of the records, then those of the rows after them.
  std::string considered;
  // Each name ends in a tab because the whole text is searched as a tab-separated list.
  if (grid_.m_vasTable->MaxRows() > 0)
    for (const dao::Value& parameter : recordParameters) considered += parameter.TextOr() + '\t';
  // With 40 records and 41 rows this reads row 41 alone, so the records are not fetched again.
  for (int r = static_cast<int>(grid_.m_vasTable->RecordCount()) + 1; r <= grid_.m_vasTable->MaxRows(); ++r)
    considered += grid_.m_vasTable->CellText(2, r) + '\t';
  if (grid_.DataMode() == kEditData && grid_.m_vasTable->MaxRows() > 0)
    considered += grid_.m_vasTable->ComboList(2, grid_.m_vasTable->MaxRows());

  dao::BoundSql sql{"SELECT * FROM " + paramTable + " WHERE ", {}};
  if (byCluster.value_or(true)) {
    sql.text += "Cluster" + grid_.m_sClusterItemPos + "=? AND ";
    sql.params.emplace_back(grid_.m_nCluster);
  }
  sql.text += std::string("TID = ") + (grid_.m_bTID ? "True" : "False") + " ORDER BY Parameter";

  // Indexed by position + 1: Region is entry 0, Region2 entry 1 and the sixth item entry 7.
  basGlob::KeyColumnComponents columns[8];
  bool any = false;
  // A grid never given its cluster lists no parameter.
  const bool noCluster = byCluster.value_or(true) && grid_.m_sClusterItemPos.empty();
  if (!noCluster)
    for (auto row = grid_.Db().OpenReader(sql.text, sql.params); row.Next();) {
      // Set before the test on shown parameters. A false value thus means that the table lists no
      // parameter for this grid at all, while parameters that are merely not shown lead to the
      // second branch below, where filters are respected.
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
        columns[position + 1].Add(component);
      }
    }

  // A column no shown parameter uses is named by its position, never by its field name.
  const auto nameUnused = [this](int position) {
    if (position >= 0) grid_.m_vasTable->SetColumnCaption(grid::ColumnOfKey(position), basGlob::KeyPositionName(position));
  };
  if (!any) {
    // Starts at 0, so the Region column is left as it is when there are no parameters.
    for (int position = 0; position <= 6; ++position) {
      HideColumn(grid::ColumnOfKey(position), true);
      nameUnused(position);
    }
  } else {
    std::vector<std::string> shown;
    for (int position = -1; position <= 6; ++position) {
      const basGlob::KeyColumnComponents& column = columns[position + 1];
      const int col = grid::ColumnOfKey(position);
      if (column.Empty()) {
        // A filtered column stays visible although unused. ChangeItem has already shown it in the
        // grid, so only the record of hidden columns is set here.
        if (ColumnHasNoFilter(position))
          HideColumn(col, true);
        else if (static_cast<size_t>(col) < m_abColHidden.size())
          m_abColHidden[static_cast<size_t>(col)] = false;
        nameUnused(position);
      } else {
        HideColumn(col, false);
        // Captions are settled from left to right, and those already given are passed along to
        // keep the next one distinct.
        const std::string caption =
            basGlob::DistinctKeyColumnCaption(column.Caption(grid_.Model(), position == 0), position, shown);
        grid_.m_vasTable->SetColumnCaption(col, caption);
        shown.push_back(caption);
      }
    }
  }
  grid_.m_vasTable->WidenColumnsToCaptions(grid::ColumnOfKey(-1), grid::ColumnOfKey(6));

  // The hide options come after the loop, because the loop shows every used key column again and
  // would undo them.
  SetHiddenRegionCol();
  if (!grid_.m_bTID) {
    SetHiddenEmptyNumericColumns();
    if (openModel.Flags.IEColumn) SetHiddenIEColumn();
  }
  // These are LibraryOperator and HasComment, which the record source appends in the data modes
  // for the program's own use. Results has no such columns.
  if (grid_.DataMode() != kResults)
    for (int c = grid_.m_nDataCols + 1; c <= grid_.m_nDataCols + 2; ++c) HideColumn(c, true);
}

}  // namespace paramgrid
