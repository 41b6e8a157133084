#pragma once
// The time-independent section of a data-dictionary file, written row by row from its data query:
// a PARAMETER block per GAMSArgs with an index (in TIMES form where the GAMSArgs has an index
// template), and the scalars (parameters without index) after all blocks, one SCALAR line each.

#include <optional>
#include <string>
#include <vector>

#include "platform/dao/keyed_collection.h"
#include "runs/dd_context.h"
#include "runs/dd_data_lines.h"
#include "runs/dd_left_out.h"
#include "runs/dd_row_gate.h"
#include "runs/dd_rows.h"
#include "runs/run_file_writer.h"

namespace runs {

// A scalar row that was not written: an earlier row of the section gave its GAMS name a value.
struct LeftOutScalar {
  std::string gamsName;
  std::string region;
};

class TidLayout {
 public:
  // `gate` decides which rows are written.
  TidLayout(RunFileWriter& file, const DdContext& context, const DdRowGate& gate = kEveryRow);

  // Rows come in the query's order: all rows of one GAMSArgs together.
  void Add(const ParamDataRow& row);
  // Whether the row goes into the block under way (a next one would start a statement).
  bool ContinuesBlock(const ParamDataRow& row) const { return block_ && block_->gamsArgs == row.gamsArgs; }
  // Ends the last parameter block and writes the kept scalars in row order; returns the scalar
  // rows left out because their GAMS name (letter case ignored) was already kept.
  std::vector<LeftOutScalar> Finish();
  // The rows of parameters left out, and why: the gate's, an empty value without a text, an entry
  // given twice.
  const LeftOutRows& LeftOut() const { return leftOutRows_; }

 private:
  void EndParameterBlock();
  void WriteParameterRow(const ParamDataRow& row, const Admission& admission);

  RunFileWriter& file_;
  const DdContext& context_;
  const DdRowGate& gate_;
  std::optional<DataBlock> block_;
  StatementEntries entries_;
  std::string tuple_;  // of the line under way
  dao::KeyedCollection<double> scalars_;
  std::vector<LeftOutScalar> leftOut_;
  LeftOutRows leftOutRows_;
};

}  // namespace runs
