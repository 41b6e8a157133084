#pragma once
// The time-series section of a data-dictionary file, written row by row from its data query: a
// TABLE per GAMSArgs with an index (one column per data year, after the I/E code where the
// database has it), and a PARAMETER list of year and value per GAMSArgs without index. A GAMSArgs
// with an index template gives instead a list in TIMES form, one line per tuple and year.

#include <optional>
#include <string>
#include <vector>

#include "runs/dd_context.h"
#include "runs/dd_data_lines.h"
#include "runs/dd_rows.h"
#include "runs/run_file_writer.h"

namespace runs {

class TsLayout {
 public:
  TsLayout(RunFileWriter& file, const DdContext& context);

  // Rows come in the query's order: all rows of one GAMSArgs together.
  void Add(const ParamDataRow& row);
  // Whether the row goes into the block under way (a next one would start a statement).
  bool ContinuesBlock(const ParamDataRow& row) const { return block_ && block_->gamsArgs == row.gamsArgs; }
  // Ends the last block; a later row starts a new one.
  void Finish();
  // The rows left out because the topology gives their flow no direction.
  const std::vector<UndirectedRow>& Undirected() const { return undirected_; }

 private:
  void EndBlock();
  void StartBlock();
  void WriteTableRow(const ParamDataRow& row);
  void WriteParameterRow(const ParamDataRow& row);
  void WriteTimesFormRows(const ParamDataRow& row);

  RunFileWriter& file_;
  const DdContext& context_;
  std::string yearsText_;
  std::vector<std::string> yearLabels_;
  std::optional<DataBlock> block_;
  std::vector<UndirectedRow> undirected_;
};

}  // namespace runs
