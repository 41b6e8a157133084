#pragma once
// Which entries of the main window's grid popup a right click shows, enables and checks, worked
// out from a few facts about the clicked grid, cell and selection. Pure: the grid controller
// gathers the facts and the main window applies the state. Entries are named as the window names
// its controls; an entry the state does not name, or a property it leaves unset, keeps what the
// window last gave it.

#include <map>
#include <optional>
#include <string>

namespace grid {

struct PopupEntryState {
  std::optional<bool> visible = {};
  std::optional<bool> enabled = {};
  std::optional<bool> checked = {};
  bool operator==(const PopupEntryState&) const = default;
};

using PopupState = std::map<std::string, PopupEntryState, std::less<>>;

// The right-clicked cell: the add row, a key cell that a direct edit has just opened, or any
// other cell of a data row.
enum class PopupCell { AddRow, DirectCell, OtherCell };

struct PopupFacts {
  int dataMode = 0;  // 1 Edit Data, 2 Browse Data, 3 Results
  bool onTradeTab = false;
  bool onParameterTab = false;
  PopupCell cell = PopupCell::OtherCell;
  bool addRowComboCell = false;  // the clicked add-row cell is a drop-down cell
  bool wholeRows = false;        // the selected block is made of entire rows
  bool valueBlock = false;       // the block starts right of the key columns, or whole rows
  bool blockSelected = false;
  bool timeSeriesGrid = false;
  bool ieColumn = false;             // the database's time-series rows carry the I/E code
  bool libraryRegionTables = false;  // the database has the library-region tables
  bool otherFamily = false;          // a database of the other model family
  int selectedRegions = 0;           // regions of the main window's region filter
  int gridSelectionRegions = 0;      // regions of the grid's item selection
  bool hideEmptyNumericColumns = false;
  bool hideIEColumn = false;
  bool hideRegionColumn = false;
};

PopupState GridPopupState(const PopupFacts& facts);

}  // namespace grid
