// The direct edit of a key cell: a click on an item (or I/E) cell of a row of the edited scenario
// turns that cell into a drop-down of the values it may take; the pick is saved as any change.
#include <algorithm>
#include <exception>
#include <vector>

#include "core/error_text.h"
#include "database/ie_option_codes.h"
#include "database/model_family.h"
#include "database/scenario_lookups.h"
#include "database/sql_lookups.h"
#include "selector/paramgrid/row_writer.h"
#include "grid/grid_table_columns.h"
#include "grid/sheet_grid.h"
#include "grid/tab_list.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace {

using grid::kItemPositions;
using grid::kFirstItemColumn;
using grid::kLastItemColumn;
// The Cluster6 value of the parameters that DirectCellEdit treats as bi-lateral trade: only their
// column 9 may be edited directly.
constexpr int kBiTradeCluster = 41;
using grid::kIncompleteItem;

// What identifies a row apart from column `col`: the texts of columns 1 to 11 without it.
std::string KeyTextWithout(const grid::SheetGrid& sheet, int row, int col) {
  // For column 8 the result is columns 1 to 7, a TAB, and columns 9 to 11. The last item column
  // has nothing to its right, so the second part is left out. Only item columns come here, because
  // BuildDirectEditList returns for the I/E column before it compares keys.
  std::string text = sheet.BlockText(1, row, col - 1, row);
  if (col != kLastItemColumn) text += '\t' + sheet.BlockText(col + 1, row, kLastItemColumn, row);
  return text;
}

}  // namespace

namespace paramgrid {

// Runs through the refusals first, then builds the list, and only then changes the cell and
// remembers it as pending. A refusal thus leaves the sheet as it was. The silent ones just return
// false; the others beep or explain themselves.
bool RowWriter::DirectCellEdit(int Row, int Col) {
  grid::SheetGrid& sheet = *grid_.m_vasTable;
  try {
    const core::Settings& settings = grid_.m_inputs.settings;
    const database::OpenModel& openModel = grid_.Model();
    // The I/E column, one past the last item column, can be edited directly only when the model
    // shows it and the grid does not hold TID data.
    const int lastKeyColumn = grid_.m_bTID || !openModel.Flags.IEColumn ? kLastItemColumn : kLastItemColumn + 1;
    std::string sOperator;
    if (!grid_.IsEditableRow(Row, sOperator) || grid_.IsAddRow(Row) || Col < kFirstItemColumn || Col > lastKeyColumn)
      return false;
    const std::string parameter = sheet.CellText(2, Row);
    // The two model families have different exceptions: one column of a single parameter here, and
    // nearly all columns of the bi-lateral trade parameters in the other branch.
    if (grid_.TimesFamily()) {
      if (parameter == "TS_PARENT" && Col == 10) {
        ui::Inform(
            grid_.Prompt(),
            std::string("For the ") + "TS_PARENT" +
                " parameter, Direct Cell Edit and View Descriptions are only allowed in the second TimeSlice column.");
        return false;
      }
    } else if (basGlob::LookupValue(grid_.Db(), "tblParamData", "Parameter", parameter, "Cluster6").ToLong() ==
                   kBiTradeCluster &&
               Col != 9) {
      ui::Inform(grid_.Prompt(),
                 "You cannot use Direct Cell Edit or View Descriptions with 'Bi-lateral Trade, Region x Region' "
                 "Parameters, except for the TimeSlice column.");
      return false;
    }
    const std::string current = sheet.CellText(Col, Row);
    // A dash marks a position that the parameter does not use, so there is nothing to choose.
    if (current == "-") {
      grid_.Prompt().Beep();
      return false;
    }
    const std::string list = BuildDirectEditList(Row, Col, current);
    if (list.empty()) {
      grid_.Prompt().Beep();
      return false;
    }
    const grid::Block cell{Col, Row, Col, Row};
    sheet.SetComboOpensOnClick(Col, Row, true);
    sheet.Apply(cell, {.locked = false, .backColour = settings.Options.AddColor, .kind = grid::CellKind::ComboList});
    sheet.SetComboList(cell, list);
    // The drop-down starts on the value the cell already holds.
    sheet.SetComboIndex(Col, Row, grid::TabListIndex(list, current));
    // DataFill and EndPendingEditElsewhere compare against this mark, and EndDirectCellEdit uses
    // it to find the cell it must lock again.
    m_lMarkRow = Row;
    m_lMarkCol = Col;
    m_bMarkPending = true;
    return true;
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    grid_.Prompt().Say("DirectCellEdit: Error number: " + std::to_string(info.number) +
                 "  Error description: " + info.description);
    return false;
  }
}

std::string RowWriter::BuildDirectEditList(int Row, int Col, const std::string& sCurrent) const {
  const grid::SheetGrid& sheet = *grid_.m_vasTable;
  // Column 6 gives position 1 and column 11 position 6. The I/E column, 12, gives 7, which exceeds
  // the item positions and takes the list of I/E codes instead.
  const int position = Col - 5;
  if (position > kItemPositions) return modInterExtrapolateOptions::GetIEOptCodeList(grid_.Db());

  // When the cell is at the item position this tab is built on, only the items selected on the tab
  // are offered. The position is held as text, hence the conversion.
  const bool ownItems = grid_.m_sComponent != "P" && grid_.m_sComponent != "R" && grid_.m_sComponent != "G" && grid_.m_sComponent != "H" &&
                        std::to_string(position) == grid_.m_sClusterItemPos;
  const std::string scenario = sheet.CellText(1, Row);
  const std::string parameter = sheet.CellText(2, Row);
  const std::string rowRegion = sheet.CellText(4, Row);
  const std::string p = std::to_string(position);
  const auto definition = [&](const std::string& field) {
    return basGlob::LookupValue(grid_.Db(), "tblPARAMDATA", "Parameter", parameter, field + p);
  };
  const std::int32_t allowed = definition("GroupFlags").ToInt32();
  const std::int32_t excluded = definition("GroupFlagsExcl").ToInt32();
  const std::string component = definition("Component").TextOr();
  const std::string region = modMARKAL_TIMES::GetRegionForIndexPosition(
      grid_.Model(), "tblParamData", parameter, rowRegion, sheet.CellText(5, Row), static_cast<std::int16_t>(position));

  // The statement grows piece by piece, and its values are bound by order. Each piece must
  // therefore append its values right when its text is added.
  dao::BoundSql sql{
      "SELECT DISTINCT tblITEMS.Item, GroupFlags FROM tblITEMS INNER JOIN tblSETS "
      "ON (tblITEMS.Item = tblSETS.Item AND tblITEMS.Region = tblSETS.Region) ",
      {}};
  // A position of component D also accepts items of component E.
  if (component == "D") {
    sql.text += "WHERE ((Component = 'D') OR (Component = 'E')) ";
  } else {
    sql.text += "WHERE Component = ? ";
    sql.params.emplace_back(component);
  }
  // Offers the items that BASE or the row's own scenario defines in the region; items known only
  // to another scenario stay out.
  sql.text += "AND tblITEMS.Region = ? AND ((ScenarioName = ?) OR (ScenarioName = 'BASE')) ";
  sql.params.emplace_back(region);
  sql.params.emplace_back(scenario);
  if (ownItems) {
    std::vector<std::string> items;
    // The first entry of the selection is passed over and the rest are taken. The test for an
    // empty list keeps the start from moving beyond the end.
    if (const std::vector<std::string>* selected = grid_.m_colRegionItemsSelected.Find(grid_.OnStochasticTab() ? region : rowRegion))
      items.assign(selected->begin() + (selected->empty() ? 0 : 1), selected->end());
    sql.text += "AND tblITEMS.ITEM IN (" + dao::BindInList(items, sql.params) + ") ";
  }
  if (grid_.FilterApplied()) {
    // The filter columns are indexed from 0, so position 2 reads entry 1.
    const dao::BoundSql filter = grid_.BuildFilterRowsWhere("tblITEMS.Item", grid_.m_asItemCols[static_cast<size_t>(position - 1)]);
    sql.text += filter.text;
    sql.params.insert(sql.params.end(), filter.params.begin(), filter.params.end());
  }
  sql.text += "ORDER BY tblITEMS.Item ";

  // What the rows of the same other keys hold in the column; the cell's own value stays offered.
  std::vector<std::string> taken;
  // Rows that agree in all other key columns would become duplicates if they shared this value
  // too, so the values they hold are kept out of the list. The scan meets the row itself as well,
  // but its value equals sCurrent and is not counted as taken.
  const std::string key = KeyTextWithout(sheet, Row, Col);
  for (int r = 1; r <= sheet.RecordCount(); ++r)
    if (KeyTextWithout(sheet, r, Col) == key && sheet.CellText(Col, r) != sCurrent)
      taken.push_back(sheet.CellText(Col, r));

  // The mark of an incomplete item is put first while the cell still holds it, so that the current
  // value can be found in the list.
  std::string list = sCurrent == kIncompleteItem ? std::string(kIncompleteItem) + '\t' : "";
  for (auto entry = grid_.Db().OpenReader(sql.text, sql.params); entry.Next();) {
    const std::int32_t flags = entry.Get(1).ToInt32();
    const std::string item = entry.Get(0).TextOr();
    // An item needs at least one allowed flag and no excluded one. With allowed 6 and excluded 4,
    // flags 2 pass, flags 6 fail on the excluded bit, and flags 1 fail for lack of an allowed bit.
    if ((allowed & flags) > 0 && (excluded & flags) == 0 && std::find(taken.begin(), taken.end(), item) == taken.end())
      list += item + '\t';
  }
  return list;
}

void RowWriter::DataFill(int Col, int Row, int /*DataType*/, bool fGetData, bool& /*Cancel*/) {
  // Only a write to the marked cell counts. With fGetData set, or for any other cell, nothing is
  // stamped.
  if (Col != m_lMarkCol || Row != m_lMarkRow || !m_bMarkPending || fGetData) return;
  basGlob::StampScenarioModified(grid_.Db(), grid_.m_inputs.selection.EditScenarioName());
  m_bDirectEditWritten = true;
}

// After the save of a direct edit: the note when the changed row leaves the column filters, and
// the unit check of a changed Item1 or Item2. They wait for the write, so that a refused key
// change is never reported as saved.
void RowWriter::AfterDirectEditSave(int Col, int Row) {
  const grid::SheetGrid& sheet = *grid_.m_vasTable;
  const std::string parameter = sheet.CellText(2, Row);
  std::string region, region2;
  std::vector<std::string> items(kItemPositions);
  // A row without a parameter goes on with empty regions and items rather than with whatever its
  // cells show.
  if (!parameter.empty()) {
    region = sheet.CellText(4, Row);
    region2 = sheet.CellText(5, Row);
    for (int j = 0; j < kItemPositions; ++j) items[static_cast<size_t>(j)] = sheet.CellText(kFirstItemColumn + j, Row);
  }
  if (grid_.FilterApplied() &&
      !hooks_.rowMatchesFilter(grid_.m_inputs.selection.EditScenarioName(), parameter, region, region2, items))
    ui::Inform(
        grid_.Prompt(),
        "The record created by this direct cell edit has been saved to the database.\n\nNote: It does not "
        "satisfy the current multiple-row Filter, and so will not be displayed if you re-apply the current Filter.");
  // The unit check works on the technology in Item1 and the commodity in Item2, so a change at
  // another position cannot affect it.
  if (Col == kFirstItemColumn || Col == kFirstItemColumn + 1) hooks_.unitConflictCheck(parameter, region, items);
}

// The cell to lock again comes from the mark; Row and Col name the cell to go to. Mind the order
// of the arguments, which is the reverse of that in EndPendingEditElsewhere.
void RowWriter::EndDirectCellEdit(int Row, int Col) {
  grid::SheetGrid& sheet = *grid_.m_vasTable;
  sheet.SetComboOpensOnClick(m_lMarkCol, m_lMarkRow, false);
  sheet.Apply({m_lMarkCol, m_lMarkRow, m_lMarkCol, m_lMarkRow},
              {.locked = true, .backColour = grid_.m_inputs.settings.Options.EditColor, .kind = grid::CellKind::Edit});
  sheet.SetActiveCell(Col, Row);
  // Cleared last, so that a write of the marked cell set off by the move would still be recognised
  // by DataFill.
  m_bMarkPending = false;
}

void RowWriter::EndPendingEditElsewhere(int Col, int Row) {
  // A difference in either row or column is enough. A click on the marked cell itself leaves its
  // drop-down in use.
  if (m_bMarkPending && (Row != m_lMarkRow || Col != m_lMarkCol)) EndDirectCellEdit(Row, Col);
}

}  // namespace paramgrid
