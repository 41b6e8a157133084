#pragma once
// What the time-independent and time-series layouts share: the block a row belongs to, the index
// tuple at column 3, and the texts of values.

#include <optional>
#include <string>

#include "runs/dd_context.h"
#include "runs/dd_rows.h"
#include "runs/run_file_writer.h"

namespace runs {

// The block of the rows of one GAMSArgs, laid out with the tuple width of its first row.
struct DataBlock {
  std::string gamsArgs;
  std::string name;  // the GAMS name: GAMSArgs before its first "("
  int width = 0;     // W; 0 for a block without index
};

// The block that `row` starts when it differs from `current` (no block yet, or another GAMSArgs);
// nullopt when the row continues the current block. A parameter missing from the context's widths
// raises.
std::optional<DataBlock> NewBlockOf(const std::optional<DataBlock>& current, const ParamDataRow& row,
                                    const DdContext& context);

// The row's index tuple at column 3: the TIMES family writes both regions for Cluster6 = 41 and the
// region for RegionInDD; the other family both regions when the cluster field is not 0.
void WriteIndexTuple(RunFileWriter& file, const DdContext& context, const ParamDataRow& row);

// The text of an empty value of the row: by the bound type of its "B" position (TIMES family) or
// of Item3 (the other family).
std::string EmptyValueText(const DdContext& context, const ParamDataRow& row, bool blankToZero,
                           bool epsToMinusInfinity);

// The value's text in a data line: `emptyText` for Null, "EPS" for 0, else the number whole.
std::string ValueText(const dao::Value& value, const std::string& emptyText);

}  // namespace runs
