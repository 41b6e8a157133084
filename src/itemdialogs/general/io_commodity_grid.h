#pragma once
// The grid vasIOC of the general item dialog, on the sheet grid without its view: a library technology's input and output instances in
// pairs of rows, library then local (Scenario, Parameter, Region, Technology, Commodity, Bound,
// TimeSlice, then one column per period), the local commodity chosen in a drop-down cell, every
// other cell locked. It tracks whether the choices differ from those of the fill.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "database/open_model.h"
#include "grid/sheet_grid.h"
#include "itemdialogs/general/library_technology.h"
#include "platform/prompt/prompt.h"

namespace itemdialog {

// The pair colours: A light yellow, B light green (0x00BBGGRR).
inline constexpr grid::Colour kPairColourA = 0x00E0FFFF;
inline constexpr grid::Colour kPairColourB = 0x00E0FFE0;
inline constexpr int kCommodityColumn = 5;
inline constexpr int kFirstValueColumn = 8;

struct IOGridFill {
  std::vector<IOInstance> instances;
  std::vector<std::string> comboLists;  // one per instance
  std::string scenario;                 // EditScenarioName
  std::string region;                   // the region box
  std::string libraryTechnology;
  std::string technology;               // the name box
};

class IOCommodityGrid : public grid::SheetGridListener {
 public:
  // One value column per period of `model`; the fixed columns as wide as the data grids' kinds in
  // `columnWidths`, which the settings' "Columns" fill when no data grid has.
  IOCommodityGrid(grid::SheetGrid& grid, const database::OpenModel& model, std::array<double, 18>& columnWidths);
  ~IOCommodityGrid() override;

  void InitVasIOCColors();
  // Replaces every row; the choices made count as unchanged.
  void PopulateVasIOC(const IOGridFill& fill);
  void FormatVasIOC(int rowCount);
  int RowCount() const { return grid_.MaxRows(); }
  // The texts of the commodity cells of the local rows, in row order.
  std::vector<std::string> GetVasIOCCommodities() const;
  const std::vector<std::string>& InitialCommodities() const { return mcolIniIOCommodities; }
  bool CommoditiesChanged() const { return mbIOCommoditiesChanged; }
  // The local rows as OK writes them.
  std::vector<LocalChoice> LocalChoices() const;
  // Chooses again, row by row, the commodities of a former fill that the new lists offer (after
  // their first entry); the choices then count as changed where they differ from the fill's.
  void ChooseAgain(const std::vector<std::string>& commodities);
  // The name box's text into the technology cell of every local row.
  void SetTechnology(const std::string& technology);
  // OK's check: false, after the box with the first repeat made the active cell, when a commodity
  // is chosen twice for one parameter.
  bool CheckVasIOCDuplicateCommodities(ui::Prompt& prompt);

  // After each change of the choices.
  std::function<void()> changed;

  void Change(int col, int row) override;

 private:
  grid::SheetGrid& grid_;
  const database::OpenModel& model_;
  std::array<double, 18>& widths_;
  grid::Colour colourA_ = kPairColourA;
  grid::Colour colourB_ = kPairColourB;
  std::vector<std::string> mcolIniIOCommodities;
  bool mbIOCommoditiesChanged = false;
};

}  // namespace itemdialog
