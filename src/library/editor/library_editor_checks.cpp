// The two checks of the chosen commodities that OK runs before anything is saved: no commodity
// twice for one scenario, parameter, region and technology, and (for selected grid rows) no
// changed commodity that names an instance linked already.

#include <string>

#include "core/value_helpers.h"
#include "grid/sheet_grid.h"
#include "library/editor/library_editor.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace library {

namespace {

}  // namespace

// Both commodity checks skip a row whose commodity cell is not a combo list.
// MakeCommodityComboCell gives a cell that kind, so a row it never touched has no choice to check.
bool LibraryEditor::HasCommodityCombo(int row) const {
  return grid_->CellKindAt(kCommodityColumn, row) == grid::CellKind::ComboList;
}

std::string LibraryEditor::CellString(int col, int row) const {
  return modUtilities::NullToEmpty(grid_->CellValue(col, row));
}

// Compares each local row with the local rows below it only, so no pair is looked at twice, and
// stops at the first row that has a duplicate. With the same combination in rows 3, 6 and 9, row 3
// finds two clashes, the message speaks of 3 instances and row 6 becomes the active cell.
bool LibraryEditor::CheckNoDuplicateCommodities() {
  grid::SheetGrid& grid = vasELP();
  const auto clash = [&](int r, int other) {
    for (int col : {kScenarioColumn, kParameterColumn, kRegionColumn, kTechnologyColumn})
      if (CellString(col, r) != CellString(col, other)) return false;
    // Bound and TimeSlice take no part: two rows that differ only in columns 6 or 7 still clash.
    // The commodity is compared as displayed, the other columns by their unformatted values.
    return grid.CellText(kCommodityColumn, r) == grid.CellText(kCommodityColumn, other);
  };
  for (int r = 3; r <= grid.MaxRows(); r += 3) {
    if (!HasCommodityCombo(r)) continue;
    int clashes = 0, first = 0;
    for (int other = r + 3; other <= grid.MaxRows(); other += 3)
      if (HasCommodityCombo(other) && clash(r, other) && clashes++ == 0) first = other;
    if (clashes == 0) continue;
    grid.SetActiveCell(kCommodityColumn, first);
    const std::string combination = "Scenario " + CellString(kScenarioColumn, r) + ", I/O Parameter " +
                                    CellString(kParameterColumn, r) + ", Region " + CellString(kRegionColumn, r) +
                                    ", Technology " + CellString(kTechnologyColumn, r);
    // One is added to the clashes because row r itself is also an instance of the combination.
    ui::Warn(Prompt(),
             "The combo boxes specify duplicate Commodities. There are " + std::to_string(clashes + 1) +
                 " instances for " + combination + " that specify the Commodity " + grid.CellText(kCommodityColumn, r) +
                 ". The first duplicate instance has focus.\r\n\r\nChange the combo box settings for " + combination +
                 " so that no duplicate Commodities are specified.",
             "Duplicate Commodities for same Scenario, I/O Parameter, Region, Technology combination");
    grid.SetFocus();
    return false;
  }
  return true;
}

// All seven key columns must match exactly. The caller below passes the technology as Item1, the
// commodity as Item2 and columns 6 and 7 as Item3 and Item4. In SQL a stored Null equals nothing,
// so a row with Null in one of these columns is not found by an empty string.
bool LibraryEditor::MapRowExists(const std::string& scenario, const std::string& parameter, const std::string& region,
                                 const std::string& item1, const std::string& item2, const std::string& item3,
                                 const std::string& item4) const {
  return Db()
             .Scalar("SELECT count(*) FROM tblMapLibraryTechnologyParametersToDatabase WHERE ScenarioName = ? AND "
                     "Parameter = ? AND Region = ? AND Item1 = ? AND Item2 = ? AND Item3 = ? AND Item4 = ?",
                     {scenario, parameter, region, item1, item2, item3, item4})
             .ToLong() > 0;
}

bool LibraryEditor::CheckCommoditiesNotAlreadyMapped() {
  // In the other modes this check does not apply and passes at once.
  if (EditLibTechParamMode != 2 && EditLibTechParamMode != 3) return true;
  grid::SheetGrid& grid = vasELP();
  // Entries per instance in the snapshot made by CollectEditableCellTexts: columns 8 to the last,
  // plus the commodity. With five periods the last column is 13, which gives 7 entries: the
  // operation, five numbers and the commodity. Both places must change together.
  const size_t entries = static_cast<size_t>(LastColumn() - 6);
  int count = 0, first = 0;
  for (int r = 3; r <= grid.MaxRows(); r += 3) {
    if (!HasCommodityCombo(r)) continue;
    const std::string commodity = grid.CellText(kCommodityColumn, r);
    // The commodity is the last entry of its instance, and r / 3 counts instances from 1. For row
    // 6 with 7 entries per instance the index is 2 * 7 - 1 = 13.
    const size_t loaded = static_cast<size_t>(r / 3) * entries - 1;
    // An unchanged commodity is left out, because the instance's own row in the map table would
    // otherwise count as a conflict. If the snapshot has no such entry, the commodity is treated
    // as changed and looked up.
    if (loaded < mcolLoadedTexts.size() && commodity == mcolLoadedTexts[loaded]) continue;
    if (MapRowExists(CellString(kScenarioColumn, r), CellString(kParameterColumn, r), CellString(kRegionColumn, r),
                     CellString(kTechnologyColumn, r), commodity, CellString(6, r), CellString(7, r)) &&
        count++ == 0)
      first = r;
  }
  if (count == 0) return true;
  // Every conflict is counted, but only the topmost is named in the message and made the active
  // cell.
  grid.SetActiveCell(kCommodityColumn, first);
  const std::string instance = "Scenario " + CellString(kScenarioColumn, first) + ", I/O Parameter " +
                               CellString(kParameterColumn, first) + ", Region " + CellString(kRegionColumn, first) +
                               ", Technology " + CellString(kTechnologyColumn, first) + ", Commodity " +
                               grid.CellText(kCommodityColumn, first);
  ui::Warn(
      Prompt(),
      "There is (are) " + std::to_string(count) +
          " instance(s) where the combo boxes specify Commodities that would create Scenario, I/O Parameter, Region, "
          "Technology, Commodity combination(s) already in the local database as Library Technology Parameter(s)."
          "\r\n\r\nThe first such instance is for " +
          instance +
          ". This parameter instance is already in the local database as a Library Technology Parameter.\r\n\r\n"
          "Change the combo box setting for " +
          instance +
          " to a Commodity that is not already in the local database.\r\n\r\nNOTE: Changes to combo box settings "
          "that are allowed when you invoke 'Edit Library Technology Parameters' for the TS or TID spreads are more "
          "restricted than when you invoke for the Technology/Parameter Items listview.",
      "Scenario, I/O Parameter, Region, Technology, Commodity combination(s) already in local database");
  grid.SetFocus();
  return false;
}

}  // namespace library
