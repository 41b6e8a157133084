// The editor's grid: its set-up for the instances, the operation's hold on the number cells, the
// commodity choice cells and the snapshot of the editable texts.

#include <string>
#include <vector>

#include "grid/sheet_grid.h"
#include "library/editor/library_editor.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

namespace library {

namespace {

// The data grids' width kinds (core/grid_column_widths.h) of columns 1 to 7, and of the periods.
constexpr size_t kWidthKinds[7] = {1, 2, 4, 6, 7, 8, 9};
constexpr size_t kPeriodWidthKind = 12;
constexpr double kOperationColumnWidth = 4;
// Missing flags count as 0, which as a required mask matches no commodity and as an exclusion mask
// excludes none.
std::int32_t FlagsOf(const dao::Value& value) {
  return value.IsNullOrEmpty() ? 0 : static_cast<std::int32_t>(value.ToLong());
}

// The order is that of grid columns 1 to 8, since SetupGrid takes the caption of a column from
// index col - 1.
constexpr const char* kHeaders[kFixedColumns] = {"Scenario",  "Parameter", "Region",    "Technology",
                                                 "Commodity", "Bound",     "TimeSlice", "Op"};

}  // namespace

void LibraryEditor::ReadGridColours() {
  mlngWarningColour = kWarningColour;
  mlngInstanceColours[0] = kFirstInstanceColour;
  mlngInstanceColours[1] = kSecondInstanceColour;
}

// Needs mnInstanceCount, the attached grid and the model's periods beforehand, because the row and
// column counts come from them. The steps go from the whole grid to single cells: later settings
// replace the general lock and colours, so the operation cells must be formatted last.
void LibraryEditor::SetupGrid() {
  grid::SheetGrid& grid = vasELP();
  const int n = mnInstanceCount;
  const int last = LastColumn();
  // One entry per instance must exist before any row is worked on: IsTimeIndependent reads with a
  // bounds check that throws outside this range.
  mblnIsTID.assign(static_cast<size_t>(n), false);
  grid.SetMaxRows(0);  // nothing of an earlier use stays
  grid.SetMaxCols(last);
  grid.SetMaxRows(3 * n);
  grid.SetFrozenColumns(kFixedColumns);
  // Everything starts locked. Only the operation cells are opened here; number cells are opened by
  // ApplyOperationToNumberCells and commodity cells by MakeCommodityComboCell.
  grid.SetLock({-1, -1, -1, -1}, true);
  for (int k = 0; k < n; ++k) {
    // Each instance colours its three rows, alternating between two colours: k = 1 covers rows 4
    // to 6 in the second one.
    grid.SetBackColour({-1, 3 * k + 1, -1, 3 * k + 3}, InstanceColour(k));
    grid.SetFontBold({-1, 3 * k + 1, -1, 3 * k + 1}, true);
  }
  if (last >= kFirstValueColumn)
    grid.Apply({kFirstValueColumn, -1, last, -1}, {.decimals = 4, .kind = grid::CellKind::Number});
  for (int k = 0; k < n; ++k) {
    const int row = 3 * k + 2;
    grid.Apply({kOperationColumn, row, kOperationColumn, row},
               {.locked = false, .backColour = kWhite, .kind = grid::CellKind::ComboList, .bold = true});
    grid.SetComboList({kOperationColumn, row, kOperationColumn, row}, kOperationList);
  }

  const std::array<double, 18>& widths = Subject.columnWidths;
  // kWidthKinds has entries for columns 1 to 7 only, so the operation column gets its own fixed
  // width below.
  for (int col = 1; col < kFixedColumns; ++col) grid.SetColWidth(col, widths[kWidthKinds[col - 1]]);
  grid.SetColWidth(kOperationColumn, kOperationColumnWidth);
  for (int col = kFirstValueColumn; col <= last; ++col) grid.SetColWidth(col, widths[kPeriodWidthKind]);
  for (int col = 1; col <= kFixedColumns; ++col) grid.SetColumnCaption(col, kHeaders[col - 1]);
  for (int j = 1; j <= PeriodCount(); ++j) {
    std::string header = std::to_string(EditedModel().Periods.PeriodYears[static_cast<size_t>(j - 1)]);
    // The first value column also holds the single value of a time-independent instance, so its
    // caption names both uses: a first period of 2010 shows as "2010/Value".
    if (j == 1) header += "/Value";
    grid.SetColumnCaption(kFixedColumns + j, header);
  }
}

void LibraryEditor::ApplyOperationToNumberCells(int row) {
  grid::SheetGrid& grid = vasELP();
  const int k = (row - 1) / 3;
  const int last = LastColumn();
  // A model without periods has no number cells, and the block would run backwards from column 9
  // to 8.
  if (last < kFirstValueColumn) return;
  // Under "L" the local values are the library's own, so numbers would have no effect. The whole
  // row of numbers is emptied and takes the instance's colour again, like the other locked cells.
  if (grid.CellText(kOperationColumn, row) == "L") {
    grid.ClearBlockText(kFirstValueColumn, row, last, row);
    grid.Apply({kFirstValueColumn, row, last, row}, {.locked = true, .backColour = InstanceColour(k)});
    return;
  }
  // For a time-independent instance only column 9 opens; the later period cells stay locked.
  const int used = IsTimeIndependent(k) ? kFirstValueColumn : last;
  grid.Apply({kFirstValueColumn, row, used, row}, {.locked = false, .backColour = kWhite});
}

// Sets the format only. The choices have to be given to the cell separately, in the tab-separated
// form that BuildCommodityChoiceList returns.
void LibraryEditor::MakeCommodityComboCell(int col, int row) {
  vasELP().Apply({col, row, col, row}, {.locked = false, .backColour = kWhite, .kind = grid::CellKind::ComboList});
}

dao::BoundSql BuildCommodityChoiceSql(const scenarios::Selection& selection, const std::string& component,
                                      const std::string& /*scenario*/, const std::string& region) {
  dao::BoundSql sql;
  // The parameters are positional: these three fill the first three placeholders, and the selected
  // scenarios must be bound after them because the IN list stands last in the text.
  sql.params = {component, region, selection.EditScenarioName()};
  const std::string selected = dao::BindInList(selection.SelectedScenarioNames(), sql.params);
  sql.text =
      "SELECT DISTINCT tblITEMS.Item, GroupFlags FROM tblITEMS INNER JOIN tblSETS "
      "ON (tblITEMS.Item = tblSETS.Item) AND (tblITEMS.Region = tblSETS.Region) "
      "WHERE Component = ? AND tblITEMS.Region = ? AND ((ScenarioName = ?) OR (ScenarioName = 'BASE')) "
      "AND (ScenarioName IN (" + selected + ")) ORDER BY tblITEMS.Item";
  return sql;
}

// The current commodity comes first and is offered even if it does not meet the parameter's
// conditions. For a parameter without a definition the flags stay 0, no candidate passes, and the
// current commodity is the only choice.
std::string LibraryEditor::BuildCommodityChoiceList(const std::string& parameter, const std::string& commodity,
                                                    const std::string& scenario, const std::string& region) {
  dao::Database& db = Db();
  dao::Reader definition = db.OpenReader(
      "SELECT Component2, GroupFlags2, GroupFlagsExcl2 FROM tblPARAMDATA WHERE Parameter = ?", {parameter});
  std::string component;
  std::int32_t flags = 0, excluded = 0;
  if (definition.Next()) {
    component = definition.Get(0).TextOr("");
    flags = FlagsOf(definition.Get(1));
    excluded = FlagsOf(definition.Get(2));
  }
  std::string list = commodity + "\t";
  const dao::BoundSql sql = BuildCommodityChoiceSql(EditedSelection(), component, scenario, region);
  for (dao::Reader candidates = db.OpenReader(sql.text, sql.params); candidates.Next();) {
    const std::int32_t memberships = FlagsOf(candidates.Get(1));
    // A candidate needs at least one required flag and none of the excluded ones. With flags 6 and
    // excluded 4, memberships 2 pass (2 & 6 = 2, 2 & 4 = 0), while memberships 6 fail (6 & 4 = 4).
    if ((memberships & flags) > 0 && !((memberships & excluded) > 0)) list += candidates.Get(0).ToText() + "\t";
  }
  return list;
}

// The order and number of entries are relied on elsewhere: CheckCommoditiesNotAlreadyMapped
// computes the place of a commodity from them. Locked and empty cells are therefore included too,
// which gives every instance the same number of entries.
std::vector<std::string> LibraryEditor::CollectEditableCellTexts() const {
  const grid::SheetGrid& grid = *grid_;
  std::vector<std::string> texts;
  for (int row = 2; row <= grid.MaxRows(); row += 3) {
    for (int col = kOperationColumn; col <= grid.MaxCols(); ++col) texts.push_back(grid.CellText(col, row));
    // The commodity stands in the local row, one below the operation row, and closes the entries
    // of its instance.
    texts.push_back(grid.CellText(kCommodityColumn, row + 1));
  }
  return texts;
}

}  // namespace library
