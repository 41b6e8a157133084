#pragma once
// The small types of the sheet grid, the data grid of every window. Cells are addressed in the
// grid's own numbering: column 0 is the row header, row 0 the column headers, data cells start at
// column 1 and row 1. In block arguments -1 stands for every row or every column.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/prompt/prompt.h"

namespace grid {

// Widths and places given in twips (the designed windows' unit): 15 to a pixel at 96 dpi.
inline constexpr int kTwipsPerPixel = 15;

// What a cell is. A check cell holds "1" when ticked and "0" (or nothing) when not. A static cell
// shows its text and never opens an editor. A number cell holds a number (a text set over it is
// read as one): its value is the number, shown with the cell's decimal places and the thousands
// separator ",".
enum class CellKind { Edit, Button, ComboList, Check, Static, Number };

// A colour as the settings keep it: 0x00BBGGRR.
using Colour = std::int32_t;
inline constexpr Colour kDefaultBackColour = 0x00FFFFFF;

enum class HeaderAlign { Left, Centre, Right };

// A rectangle of cells: col1 = col2 = -1 for whole rows, row1 = row2 = -1 for whole columns.
struct Block {
  int col1 = 0, row1 = 0, col2 = 0, row2 = 0;
  bool operator==(const Block&) const = default;
};

struct Cell {
  int col = 0, row = 0;
  bool operator==(const Cell&) const = default;
};

// Settings of one or more cells; an attribute not given leaves the cell's as it is.
struct FormatPatch {
  std::optional<bool> locked = {};
  std::optional<Colour> backColour = {};
  std::optional<int> decimals = {};  // decimal places of number cells
  std::optional<CellKind> kind = {};
  std::optional<std::string> buttonCaption = {};
  std::optional<bool> centred = {};  // text centred in the cell
  std::optional<bool> bold = {};     // the grid's font in bold
};

// What a row rule derives from a row's fetched cells: its row-header text and settings of column
// spans (firstColumn to lastColumn; -1 as the last column means the row's last column).
struct RowFormat {
  struct Span {
    int firstColumn = 1;
    int lastColumn = -1;
    FormatPatch patch;
  };
  std::optional<std::string> header;
  std::vector<Span> spans;
};

// The settings of one cell with every layer applied.
struct CellFormat {
  bool locked = false;
  std::optional<Colour> backColour;  // none: the grid's own background
  int decimals = 4;
  CellKind kind = CellKind::Edit;
  const std::string* buttonCaption = nullptr;  // null for an empty caption
  const std::string* comboList = nullptr;      // TAB after each entry; null for none
  bool opensOnClick = false;                   // a drop-down that opens on one click
  bool centred = false;
  bool bold = false;
};

// Kept, replaced or dropped (set to 0) typed character codes, per column while a cell is edited;
// a rule beeps through the prompt it is handed.
using KeyRule = std::function<void(ui::Prompt& prompt, int& keyCode)>;

// A column's key rule and the prompt its edits are told through.
struct ColumnKeyRule {
  ui::Prompt* prompt = nullptr;
  KeyRule rule;
};

}  // namespace grid
