#pragma once
// The arithmetic functions of the grids (keys F2 to F11, codes 113 to 122) as computations over
// the value cells of a selected block, without the grid: which block they act on, which columns
// they read and write, and what each row's cells become. The controller reads the cells, asks for
// the constant and writes the rows back.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "grid/sheet_grid_types.h"

namespace grid {

enum FunctionCode : int {
  kExtendConstant = 113,
  kLinearInterpolate = 114,
  kLinearExtrapolate = 115,
  kGeometricInterpolate = 116,
  kGeometricExtrapolate = 117,
  kGrowthByPercent = 118,
  kMultiplyByConstant = 119,
  kDivideByConstant = 120,
  kAddConstant = 121,
  kAddConstantF11 = 122,
};

bool IsFunctionCode(int code);

// The block a function acts on when several blocks are selected: they must share their columns and
// their rows must join into one range. `refusal` holds the message when they do not.
struct FunctionSelection {
  std::optional<Block> block;
  std::string refusal;
};
FunctionSelection MergeFunctionBlocks(const std::vector<Block>& blocks);

// The last entries of the four prompts: growth percentage, multiplier, divisor, addend.
using FunctionInputs = std::array<std::string, 4>;
// Empty entries get their defaults "2", "1.0", "1.0", "0.0".
void FillFunctionInputDefaults(FunctionInputs& inputs);

// The prompt a function asks for its constant; none for codes 113 to 117.
struct FunctionPrompt {
  int input = -1;  // index into FunctionInputs
  std::string prompt;
  std::string title;
};
std::optional<FunctionPrompt> PromptOfFunction(int code);

// A typed constant: its leading number when the text is numeric; nothing when it is empty, and
// nothing with `refused` set when it is text that is not a number.
std::optional<double> NumericEntryValue(const std::string& text, bool& refused);

// The selected block narrowed to the value columns firstValueCol..lastValueCol; whole rows (column
// -1) take all value columns and whole columns (row -1) rows 1..rowCount.
Block BlockInValueColumns(Block block, int firstValueCol, int lastValueCol, int rowCount);

// The columns of one call: c1 holds the base value (the first anchor), c2 is the last column of
// the block (a row is saved over c1..c2), and the cells written are firstWritten..lastWritten.
struct FunctionColumns {
  int c1 = 0;
  int c2 = 0;
  int firstWritten = 0;
  int lastWritten = 0;
  int secondAnchor = 0;  // interpolation and extrapolation only
};
// The columns of the function for the block, or nothing when the block is too narrow for it.
// `textOfFirstRow` gives a cell text of the block's first row (used when one cell is selected).
std::optional<FunctionColumns> FunctionColumnsOf(int code, const Block& block, int firstValueCol, int lastValueCol,
                                                 const std::function<std::string(int col)>& textOfFirstRow);

// One row's value cells by grid column.
struct ValueRow {
  int firstCol = 0;
  std::vector<std::string> texts;
  std::string& at(int col) { return texts.at(col - firstCol); }
  const std::string& at(int col) const { return texts.at(col - firstCol); }
};

// Applies the function to the row's cells. False when the row could not be fitted (an empty anchor,
// or geometric data that has no real factor); its cells are then as they were. `yearOf` gives the
// model year of a value column; `constant` is the growth percentage or the operand.
bool ApplyFunctionToRow(int code, const FunctionColumns& columns, const std::function<int(int col)>& yearOf,
                        double constant, ValueRow& row);

// The report of the rows that could not be fitted.
std::string UnfittedRowsMessage(int code, int count);

}  // namespace grid
