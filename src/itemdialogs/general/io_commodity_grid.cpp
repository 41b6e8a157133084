/*
 * Lays out library technology instances as pairs of grid rows and reads the chosen local
 * commodities back. PopulateVasIOC empties and formats the grid, fills the pairs and then records
 * the choices as the baseline; Change and ChooseAgain compare the current choices with that
 * baseline to set mbIOCommoditiesChanged. Odd rows are library and even rows local, which is why
 * the reading loops start at row 2 and step by 2. The current choices live in the grid's cells
 * alone, so LocalChoices and the duplicate check read them from there.
 */
#include "itemdialogs/general/io_commodity_grid.h"

#include <algorithm>
#include <array>

#include "database/grid_column_widths.h"
#include "platform/prompt/prompt.h"

namespace itemdialog {

namespace {

constexpr int kFixedColumns = 7;
// The shared data-grid width kinds of columns 1 to 7: scenario, parameter, region, Item1 to Item4.
constexpr std::array<int, kFixedColumns> kWidthKinds = {1, 2, 4, 6, 7, 8, 9};
constexpr int kPeriodWidthKind = 12;
constexpr std::array<const char*, kFixedColumns> kCaptions = {"Scenario",  "Parameter", "Region",   "Technology",
                                                              "Commodity", "Bound",     "TimeSlice"};

// Null and empty values show as a blank cell.
std::string ValueText(const dao::Value& value) { return value.IsNullOrEmpty() ? "" : value.ToText(); }

}  // namespace

IOCommodityGrid::IOCommodityGrid(grid::SheetGrid& grid, const database::OpenModel& model,
                                 std::array<double, 18>& columnWidths)
    : grid_(grid), model_(model), widths_(columnWidths) {
  // The grid reports to this object until the destructor unhooks it, so the grid has to outlive
  // it.
  grid_.SetListener(this);
}

IOCommodityGrid::~IOCommodityGrid() { grid_.SetListener(nullptr); }

void IOCommodityGrid::InitVasIOCColors() {
  colourA_ = kPairColourA;
  colourB_ = kPairColourB;
}

void IOCommodityGrid::FormatVasIOC(int rowCount) {
  // A model without periods still gets one value column: max(0, 1) + 7 = 8 columns.
  const int columns = std::max<int>(static_cast<int>(model_.Periods.PeriodColumnNames.size()), 1) + kFixedColumns;
  grid_.SetMaxCols(columns);
  grid_.SetMaxRows(rowCount);
  grid_.SetFrozenColumns(kFixedColumns);
  grid_.SetCellKind({1, 1, columns, rowCount}, grid::CellKind::Static);
  // Locks the whole sheet first; the loop over the even rows then reopens just their commodity
  // cells, so the order matters.
  grid_.SetLock({-1, -1, -1, -1}, true);
  // Both rows of a pair share a colour: rows 1 and 2 give (row - 1) / 2 = 0 and colour A, rows 3
  // and 4 give 1 and colour B, and row 5 starts with A again.
  for (int row = 1; row <= rowCount; ++row)
    grid_.SetBackColour({1, row, columns, row}, ((row - 1) / 2) % 2 == 0 ? colourA_ : colourB_);
  for (int row = 2; row <= rowCount; row += 2) {
    grid_.SetCellKind({kCommodityColumn, row, kCommodityColumn, row}, grid::CellKind::ComboList);
    grid_.SetLock({kCommodityColumn, row, kCommodityColumn, row}, false);
  }
  // The shared widths, as the data grids keep them; loaded here when no data grid has loaded them.
  if (widths_[1] <= 0) ListUtils::LoadGridColumnWidths(widths_, &model_, 1);
  for (int col = 1; col <= kFixedColumns; ++col) {
    grid_.SetColWidth(col, widths_[static_cast<size_t>(kWidthKinds[static_cast<size_t>(col - 1)])]);
    grid_.SetColumnCaption(col, kCaptions[static_cast<size_t>(col - 1)]);
  }
  const std::vector<std::int32_t>& years = model_.Periods.PeriodYears;
  for (int k = 1; k <= columns - kFixedColumns; ++k) {
    grid_.SetColWidth(kFixedColumns + k, widths_[kPeriodWidthKind]);
    // A column beyond the known years gets an empty year. The first caption also carries "/Value",
    // since a time-independent instance puts its single value there.
    const std::string year = static_cast<size_t>(k) <= years.size() ? std::to_string(years[static_cast<size_t>(k - 1)]) : "";
    grid_.SetColumnCaption(kFixedColumns + k, k == 1 ? year + "/Value" : year);
  }
}

void IOCommodityGrid::PopulateVasIOC(const IOGridFill& fill) {
  const int rowCount = 2 * static_cast<int>(fill.instances.size());
  grid_.SetMaxRows(0);
  FormatVasIOC(rowCount);
  for (size_t k = 0; k < fill.instances.size(); ++k) {
    const IOInstance& instance = fill.instances[k];
    // Instance 0 takes rows 1 and 2, instance 1 rows 3 and 4.
    const int library = 2 * static_cast<int>(k) + 1;
    const int local = library + 1;
    grid_.SetRowHeaderText(library, "");
    grid_.SetRowHeaderText(local, instance.operation);
    for (const int row : {library, local}) {
      const bool isLibrary = row == library;
      grid_.SetCellText(1, row, isLibrary ? "Library" : fill.scenario);
      grid_.SetCellText(2, row, instance.parameter);
      grid_.SetCellText(3, row, isLibrary ? "-" : fill.region);
      grid_.SetCellText(4, row, isLibrary ? fill.libraryTechnology : fill.technology);
      grid_.SetCellText(6, row, instance.item3);
      grid_.SetCellText(7, row, instance.item4);
      const std::vector<dao::Value>& values = isLibrary ? instance.libraryValues : instance.localValues;
      // A time-independent instance shows its first value alone, in column 8.
      for (size_t v = 0; v < values.size() && (!instance.timeIndependent || v == 0); ++v)
        grid_.SetCellText(kFirstValueColumn + static_cast<int>(v), row, ValueText(values[v]));
    }
    grid_.SetCellText(kCommodityColumn, library, instance.libraryCommodity);
    // comboLists is indexed without a check, so it needs an entry for each instance.
    grid_.SetComboList({kCommodityColumn, local, kCommodityColumn, local}, fill.comboLists[k]);
    grid_.SetComboChoice(kCommodityColumn, local, 0);
  }
  // Taken once all pairs are filled; an earlier reading would miss rows and make an untouched grid
  // count as changed.
  mcolIniIOCommodities = GetVasIOCCommodities();
  mbIOCommoditiesChanged = false;
}

std::vector<std::string> IOCommodityGrid::GetVasIOCCommodities() const {
  std::vector<std::string> commodities;
  for (int row = 2; row <= grid_.MaxRows(); row += 2) commodities.push_back(grid_.CellText(kCommodityColumn, row));
  return commodities;
}

std::vector<LocalChoice> IOCommodityGrid::LocalChoices() const {
  std::vector<LocalChoice> rows;
  for (int row = 2; row <= grid_.MaxRows(); row += 2)
    rows.push_back({grid_.CellText(2, row), grid_.CellText(1, row), grid_.CellText(3, row), grid_.CellText(4, row),
                    grid_.CellText(kCommodityColumn, row - 1), grid_.CellText(kCommodityColumn, row)});
  return rows;
}

void IOCommodityGrid::ChooseAgain(const std::vector<std::string>& commodities) {
  // Stops at the shorter of the two, so commodities of a former fill with more instances than the
  // present one are dropped.
  for (size_t k = 0; k < commodities.size() && 2 * static_cast<int>(k) + 2 <= grid_.MaxRows(); ++k) {
    const int row = 2 * static_cast<int>(k) + 2;
    const std::string list = grid_.ComboList(kCommodityColumn, row);
    int index = 0;
    // A tab ends each entry that is compared, and index 0 is passed over even when its text
    // matches: in "-\tCOA\tGAS\t" the text GAS is found at index 2. Without a match the row keeps
    // its present choice.
    for (size_t start = 0, tab; (tab = list.find('\t', start)) != std::string::npos; start = tab + 1, ++index)
      if (index > 0 && list.substr(start, tab - start) == commodities[k]) {
        grid_.SetComboChoice(kCommodityColumn, row, index);
        break;
      }
  }
  mbIOCommoditiesChanged = CollectionsDiffer(mcolIniIOCommodities, GetVasIOCCommodities());
}

void IOCommodityGrid::SetTechnology(const std::string& technology) {
  for (int row = 2; row <= grid_.MaxRows(); row += 2) grid_.SetCellText(4, row, technology);
}

bool IOCommodityGrid::CheckVasIOCDuplicateCommodities(ui::Prompt& prompt) {
  const std::optional<DuplicateCommodities> duplicates = FindDuplicateCommodities(LocalChoices());
  if (!duplicates) return true;
  // firstDuplicate counts local rows from 0, so 1 means grid row 4.
  grid_.SetActiveCell(kCommodityColumn, 2 * static_cast<int>(duplicates->firstDuplicate) + 2);
  prompt.Say(duplicates->text, ui::Buttons::OK, ui::Icon::Exclamation, "Duplicate Commodities for same I/O Parameter");
  grid_.SetFocus();
  return false;
}

void IOCommodityGrid::Change(int col, int row) {
  grid_.SetActiveCell(col, row);
  mbIOCommoditiesChanged = CollectionsDiffer(mcolIniIOCommodities, GetVasIOCCommodities());
  if (changed) changed();
}

}  // namespace itemdialog
