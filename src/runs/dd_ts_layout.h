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
#include "runs/dd_left_out.h"
#include "runs/dd_row_gate.h"
#include "runs/dd_rows.h"
#include "runs/run_file_writer.h"

namespace runs {

class TsLayout {
 public:
  // `gate` decides which rows are written.
  TsLayout(RunFileWriter& file, const DdContext& context, const DdRowGate& gate = kEveryRow);

  // Rows come in the query's order: all rows of one GAMSArgs together.
  void Add(const ParamDataRow& row);
  // Whether the row goes into the block under way (a next one would start a statement).
  bool ContinuesBlock(const ParamDataRow& row) const { return block_ && block_->gamsArgs == row.gamsArgs; }
  // Ends the last block; a later row starts a new one.
  void Finish();
  // The rows left out, and why: the gate's, an entry given twice.
  const LeftOutRows& LeftOut() const { return leftOut_; }

 private:
  void EndBlock();
  void StartBlock();
  void WriteTableRow(const ParamDataRow& row, const Admission& admission);
  void WriteParameterRow(const ParamDataRow& row, const Admission& admission);
  void WriteTimesFormRows(const ParamDataRow& row, const Admission& admission);

  RunFileWriter& file_;
  const DdContext& context_;
  const DdRowGate& gate_;
  std::string yearsText_;
  std::vector<std::string> yearLabels_;
  std::optional<DataBlock> block_;
  StatementEntries entries_;
  std::string tuple_;  // of the line under way
  LeftOutRows leftOut_;
};

}  // namespace runs
