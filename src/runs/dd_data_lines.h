#pragma once
// What the time-independent and time-series layouts share: the block a row belongs to, the index
// tuple at column 3, the lines of a block in TIMES form, and the texts of values.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/gams_template.h"
#include "runs/dd_context.h"
#include "runs/dd_rows.h"
#include "runs/run_file_writer.h"

namespace runs {

// The block of the rows of one GAMSArgs, laid out with the tuple width of its first row. A GAMSArgs
// with an index template gives a block in TIMES form: a PARAMETER list (a SET where TIMES declares
// a set) of one line per tuple, its labels in the template's order.
struct DataBlock {
  std::string gamsArgs;
  std::string name;  // the GAMS name: GAMSArgs before its first "("
  int width = 0;     // W; 0 for a block without index
  core::GamsTemplate layout;
  bool isSet = false;
  bool inOut = false;   // the template has an IO token
  int inOutItem = 0;    // the position of the commodity whose direction IO takes; 0 for none

  bool TimesForm() const { return layout.HasTemplate(); }
  // Whether the rows of `next` go on in this block's statement: both in TIMES form, of one symbol
  // and kind (TOP's IN and OUT rows are one SET TOP).
  bool SameStatement(const DataBlock& next) const;
};

// The block that `row` starts when it differs from `current` (no block yet, or another GAMSArgs);
// nullopt when the row continues the current block. A parameter missing from the context's widths
// raises.
std::optional<DataBlock> NewBlockOf(const std::optional<DataBlock>& current, const ParamDataRow& row,
                                    const DdContext& context);

// The row's index tuple at column 3: the TIMES family writes both regions for Cluster6 = 41 and the
// region for RegionInDD; the other family both regions when the cluster field is not 0.
void WriteIndexTuple(RunFileWriter& file, const DdContext& context, const ParamDataRow& row);

// A row of a block with an IO token that gives no line: the topology of the run's scenarios holds no
// direction of the flow of its process in the commodity that IO follows.
struct UndirectedRow {
  std::string parameter, region, process, commodity;
  bool operator==(const UndirectedRow&) const = default;
};

// The row as undirected when the block asks for the direction of its flow and the topology holds
// none; nullopt otherwise.
std::optional<UndirectedRow> UndirectedFlowOf(const DdContext& context, const DataBlock& block, const ParamDataRow& row);

// Adds the row to the list unless it is there already (several rows may name one flow).
void NoteUndirected(std::vector<UndirectedRow>& rows, UndirectedRow row);

// The warning that names the rows left out of the file at `path`.
std::string UndirectedRowsWarning(const std::string& path, const std::vector<UndirectedRow>& rows);

// The header of a block in TIMES form: "PARAMETER <name> /" or "SET <name> /" at column 1.
void WriteTimesFormHeader(RunFileWriter& file, const DataBlock& block);

// The lines of the row in TIMES form, one per tuple: at column 3 the labels of the row through the
// block's template (at Y the year label, at CUR the context's money unit, at U: the item's unit,
// at IO each direction of the flow: from a name ending in -IN or -OUT, else from the topology, no
// line when it holds none: see UndirectedFlowOf), then, but in a set, a blank and the value text.
void WriteTimesFormLines(RunFileWriter& file, const DdContext& context, const DataBlock& block,
                         const ParamDataRow& row, std::string_view year, std::string_view valueText);

// The text of an empty value of the row: by the bound type of its "B" position (TIMES family) or
// of Item3 (the other family).
std::string EmptyValueText(const DdContext& context, const ParamDataRow& row, bool blankToZero,
                           bool epsToMinusInfinity);

// The value's text in a data line: `emptyText` for Null, "EPS" for 0, else the number whole.
std::string ValueText(const dao::Value& value, const std::string& emptyText);

}  // namespace runs
