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
  TidLayout(RunFileWriter& file, const DdContext& context);

  // Rows come in the query's order: all rows of one GAMSArgs together.
  void Add(const ParamDataRow& row);
  // Whether the row goes into the block under way (a next one would start a statement).
  bool ContinuesBlock(const ParamDataRow& row) const { return block_ && block_->gamsArgs == row.gamsArgs; }
  // Ends the last parameter block and writes the kept scalars in row order; returns the scalar
  // rows left out because their GAMS name (letter case ignored) was already kept.
  std::vector<LeftOutScalar> Finish();
  // The rows left out because the topology gives their flow no direction.
  const std::vector<UndirectedRow>& Undirected() const { return undirected_; }

 private:
  void EndParameterBlock();

  RunFileWriter& file_;
  const DdContext& context_;
  std::optional<DataBlock> block_;
  dao::KeyedCollection<double> scalars_;
  std::vector<LeftOutScalar> leftOut_;
  std::vector<UndirectedRow> undirected_;
};

}  // namespace runs
