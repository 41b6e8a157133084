#pragma once
// What the time-independent and time-series layouts share: the block a row belongs to, the index
// tuple at column 3, the lines of a block in TIMES form, and the texts of values.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/gams_template.h"
#include "runs/dd_context.h"
#include "runs/dd_left_out.h"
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

// The row's index tuple of the layout without a template: the TIMES family writes both regions for
// Cluster6 = 41 and the region for RegionInDD; the other family both regions when the cluster
// field is not 0.
std::string IndexTuple(const DdContext& context, const ParamDataRow& row);

// The entries a statement has written, for a block whose tuple leaves out a stored index (a
// global parameter without a region, as UC_RHS): two rows may give one entry there.
class StatementEntries {
 public:
  // Starts a statement of the block: its entries are kept when its tuple may join rows.
  void Start(const DdContext& context, const DataBlock& block, const ParamDataRow& row);
  // True when the entry is new (or not kept); else false, the row noted as a collision naming the
  // value written before when its own differs.
  bool Claim(const std::string& entry, const ParamDataRow& row, std::string_view valueText, LeftOutRows& leftOut);

 private:
  struct Written {
    std::string region, valueText;
  };
  bool keeping_ = false;
  std::unordered_map<std::string, Written> written_;
};

// The header of a block in TIMES form: "PARAMETER <name> /" or "SET <name> /" at column 1.
void WriteTimesFormHeader(RunFileWriter& file, const DataBlock& block);

// The labels of the row in TIMES form through the block's template, each quoted, joined by ".": at Y
// the year label, at CUR the context's money unit, at U: the item's unit, at IO the direction. Made
// in `tuple`, whose storage serves every line of a layout, and returned.
const std::string& TimesFormTuple(std::string& tuple, const DdContext& context, const DataBlock& block,
                                  const ParamDataRow& row, std::string_view year, std::string_view direction);

// The row's line in TIMES form at column 3: the tuple, then, but in a set, a blank and the value
// text; none when `entries` has the entry already.
void WriteTimesFormLine(RunFileWriter& file, const DataBlock& block, const ParamDataRow& row, const std::string& tuple,
                        std::string_view valueText, StatementEntries& entries, LeftOutRows& leftOut);

// The text of an empty value of the row: by the bound type of its "B" position (TIMES family) or
// of Item3 (the other family).
std::string EmptyValueText(const DdContext& context, const ParamDataRow& row, bool blankToZero,
                           bool epsToMinusInfinity);

// The value's text in a data line: `emptyText` for Null, "EPS" for 0, else the number whole.
std::string ValueText(const dao::Value& value, const std::string& emptyText);

// Whether a text written as a value is no value at all (blanks only).
bool IsBlank(std::string_view text);

}  // namespace runs
