/*
 * Works out the grid's arithmetic functions in stages that share no state. Selected blocks are
 * merged into one, narrowed to the value columns and turned into anchor and target columns, and
 * then each row's texts are rewritten. FunctionColumnsOf and ApplyFunctionToRow must be given the
 * same code, since the anchors one sets are those the other reads. Unusable input is reported
 * through empty optionals, a refusal text or false.
 */
#include "grid/grid_functions.h"

#include <cmath>

#include "core/number_text.h"
#include "core/range_list.h"
#include "platform/dao/value.h"

namespace grid {

namespace {

bool IsInterpolation(int code) { return code == kLinearInterpolate || code == kGeometricInterpolate; }
bool IsExtrapolation(int code) { return code == kLinearExtrapolate || code == kGeometricExtrapolate; }
bool IsGeometric(int code) { return code == kGeometricInterpolate || code == kGeometricExtrapolate; }
// The range tests here and in IsFunctionCode rely on the enum values being consecutive, so a new
// code inserted between them changes what they accept.
bool IsConstantOperation(int code) { return code >= kMultiplyByConstant && code <= kAddConstantF11; }

std::string NumberText(double value) { return core::GeneralNumberText(value); }

}  // namespace

bool IsFunctionCode(int code) { return code >= kExtendConstant && code <= kAddConstantF11; }

// A lone block passes through unchecked by the column and row rules. Several blocks must have
// identical columns; rows 2 to 3 and 4 to 6, once joined, give one block over rows 2 to 6. No
// selection leaves both block and refusal empty, so a caller has to test for that case separately.
FunctionSelection MergeFunctionBlocks(const std::vector<Block>& blocks) {
  FunctionSelection result;
  if (blocks.empty()) return result;
  if (blocks.size() == 1) {
    result.block = blocks.front();
    return result;
  }
  const Block& first = blocks.front();
  std::vector<int> starts, ends;
  for (const Block& b : blocks) {
    if (b.col1 != first.col1 || b.col2 != first.col2) {
      result.refusal = "You can only perform arithmetic functions on rectangular selections";
      return result;
    }
    int r1 = b.row1, r2 = b.row2;
    modUtilities::AddRangeToRangeList(r1, r2, starts, ends);
  }
  if (starts.size() > 1) {
    result.refusal = "You can only perform arithmetic functions on a single selection";
    return result;
  }
  result.block = Block{first.col1, starts.front(), first.col2, ends.front()};
  return result;
}

void FillFunctionInputDefaults(FunctionInputs& inputs) {
  static const FunctionInputs defaults = {"2", "1.0", "1.0", "0.0"};
  for (size_t i = 0; i < inputs.size(); ++i)
    if (inputs[i].empty()) inputs[i] = defaults[i];
}

std::optional<FunctionPrompt> PromptOfFunction(int code) {
  const std::string constant = "Enter constant value to apply.";
  switch (code) {
    case kGrowthByPercent: return FunctionPrompt{0, "Enter annual percentage increase to apply.", "Geometric Extrapolate"};
    case kMultiplyByConstant: return FunctionPrompt{1, constant, "Multiply by Constant"};
    case kDivideByConstant: return FunctionPrompt{2, constant, "Divide by Constant"};
    case kAddConstant:
    case kAddConstantF11: return FunctionPrompt{3, constant, "Add Constant"};
    default: return std::nullopt;
  }
}

// Clearing refused first lets the caller tell an empty entry (nothing, not refused) from text such
// as "2x" (nothing, refused), even when it reuses the same variable.
std::optional<double> NumericEntryValue(const std::string& text, bool& refused) {
  refused = false;
  if (text.empty()) return std::nullopt;
  bool whole = false;
  const double value = dao::LeadingNumber(text, &whole);
  if (!whole) {
    refused = true;
    return std::nullopt;
  }
  return value;
}

Block BlockInValueColumns(Block block, int firstValueCol, int lastValueCol, int rowCount) {
  // The -1 marker has to be resolved before the limits are applied, or it would be taken for an
  // ordinary column to the left. With value columns 12 to 20, a block over 8 to 25 becomes 12 to
  // 20, while one over 4 to 6 comes back as 12 to 6, an empty range.
  if (block.col1 == -1) {
    block.col1 = firstValueCol;
    block.col2 = lastValueCol;
  }
  if (block.col1 < firstValueCol) block.col1 = firstValueCol;
  if (block.col2 > lastValueCol) block.col2 = lastValueCol;
  if (block.row1 == -1) {
    block.row1 = 1;
    block.row2 = rowCount;
  }
  return block;
}

std::optional<FunctionColumns> FunctionColumnsOf(int code, const Block& block, int firstValueCol, int lastValueCol,
                                                 const std::function<std::string(int col)>& textOfFirstRow) {
  const bool single = block.col1 == block.col2 && block.row1 == block.row2;
  FunctionColumns cols{block.col1, block.col2, 0, 0, 0};
  if (IsInterpolation(code)) {
    // A single selected cell is the right-hand anchor, and the nearest filled cell to its left
    // becomes the base. With column 17 selected and 13 the nearest filled one, columns 14 to 16
    // are written. Without a filled cell there is nothing to interpolate from.
    if (single) {
      int c = cols.c1 - 1;
      while (c >= firstValueCol && textOfFirstRow(c).empty()) --c;
      if (c < firstValueCol) return std::nullopt;
      cols.c1 = c;
    }
    // The anchors need at least one column between them to fill.
    if (cols.c2 - cols.c1 < 2) return std::nullopt;
    cols.secondAnchor = cols.c2;
    cols.firstWritten = cols.c1 + 1;
    cols.lastWritten = cols.c2 - 1;
    return cols;
  } else if (IsExtrapolation(code)) {
    // A single cell serves as the second anchor, with its left neighbour as the base, and the fill
    // runs to the last value column. Selecting 15 with 20 as the last column reads 14 and 15 and
    // writes 16 to 20.
    if (single) {
      if (cols.c1 < firstValueCol + 1) return std::nullopt;
      cols.c1 -= 1;
      cols.c2 = lastValueCol;
    }
    if (cols.c2 - cols.c1 < 2) return std::nullopt;
    cols.secondAnchor = cols.c1 + 1;
    cols.firstWritten = cols.c1 + 2;
  } else if (code == kExtendConstant || code == kGrowthByPercent) {
    if (single) cols.c2 = lastValueCol;
    if (cols.c2 - cols.c1 < 1) return std::nullopt;
    cols.firstWritten = cols.c1 + 1;
  } else {
    // The constant operations change the base column too, so one column is enough and no width
    // test is needed.
    if (single) cols.c2 = lastValueCol;
    cols.firstWritten = cols.c1;
  }
  cols.lastWritten = cols.c2;
  return cols;
}

// Every test that can return false comes before the first write, which is what keeps an unfitted
// row unchanged. Extending copies the base text as it stands, so an empty base clears the target
// cells.
bool ApplyFunctionToRow(int code, const FunctionColumns& columns, const std::function<int(int col)>& yearOf,
                        double constant, ValueRow& row) {
  const std::string baseText = row.at(columns.c1);
  if (code == kExtendConstant) {
    for (int c = columns.firstWritten; c <= columns.lastWritten; ++c) row.at(c) = baseText;
    return true;
  }
  if (IsConstantOperation(code)) {
    for (int c = columns.firstWritten; c <= columns.lastWritten; ++c) {
      std::string& text = row.at(c);
      // Empty cells stay empty rather than counting as zero, so adding 5 does not create a value
      // where there was none.
      if (text.empty()) continue;
      const double v = dao::LeadingNumber(text);
      const double result = code == kMultiplyByConstant ? v * constant
                            : code == kDivideByConstant ? v / constant
                                                        : v + constant;
      text = NumberText(result);
    }
    return true;
  }

  if (baseText.empty()) return false;
  const double base = dao::LeadingNumber(baseText);
  const int y0 = yearOf(columns.c1);
  // A growth of 2 percent gives a factor of 1.02 per year.
  double factor = 1 + constant / 100;  // the growth function's
  double slope = 0;
  if (code != kGrowthByPercent) {
    const std::string& anchorText = row.at(columns.secondAnchor);
    if (anchorText.empty()) return false;
    const double anchor = dao::LeadingNumber(anchorText);
    const int span = yearOf(columns.secondAnchor) - y0;
    if (IsGeometric(code)) {
      if (base == 0) return false;
      const double ratio = anchor / base;
      // A negative ratio has a real root only for an odd number of years. From 1 to -8 over three
      // years the factor is -2, giving 1, -2, 4, -8; over two years no real factor exists.
      if (ratio < 0 && span % 2 == 0) return false;
      factor = std::pow(std::fabs(ratio), 1.0 / std::abs(span));
      if (ratio < 0) factor = -factor;
    } else {
      // The slope is per year, not per column, so unevenly spaced model years are fitted
      // correctly: 10 in 2020 and 30 in 2030 give 2 a year, hence 20 in 2025.
      slope = (anchor - base) / span;
    }
  }
  for (int c = columns.firstWritten; c <= columns.lastWritten; ++c) {
    const int years = yearOf(c) - y0;
    const bool linear = code == kLinearInterpolate || code == kLinearExtrapolate;
    row.at(c) = NumberText(linear ? base + slope * years : base * std::pow(factor, years));
  }
  return true;
}

// The wording depends on code order: codes below kGeometricInterpolate get the linear text, and
// the growth function shares the geometric one.
std::string UnfittedRowsMessage(int code, int count) {
  return std::to_string(count) + (code < kGeometricInterpolate
                                       ? " row(s) had empty data. These could not be fitted linearly."
                                       : " row(s) had data that could not be fitted geometrically.");
}

}  // namespace grid
