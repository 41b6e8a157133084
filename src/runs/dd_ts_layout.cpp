#include "runs/dd_ts_layout.h"

#include "runs/dd_lines.h"
#include "runs/dd_queries.h"

namespace runs {

namespace {
// Each year of a table takes 25 columns: its digits and 21 blanks, so that the widest value text
// (24 characters: a sign, 17 digits, the point and an exponent) stays under its year.
constexpr int kYearColumnWidth = 25;
}  // namespace

TsLayout::TsLayout(RunFileWriter& file, const DdContext& context) : file_(file), context_(context) {
  for (std::int32_t year : context.dataYears)
    yearsText_ += std::to_string(year) + std::string(kYearColumnWidth - 4, ' ');
}

void TsLayout::EndBlock() {
  if (block_) WriteBlockEnd(file_, block_->width != 0 ? ";" : "/;");
}

void TsLayout::StartBlock() {
  const int w = block_->width;
  if (w == 0) {
    file_.Tab(1).Write("PARAMETER ").Write(block_->name).Write(" /").EndLine();
    return;
  }
  file_.Tab(8).Write("TABLE ").Write(block_->name).EndLine();
  if (context_.ieColumn)
    file_.Tab(w + 6).Write("0").Tab(w + 12).Write(yearsText_).EndLine();
  else
    file_.Tab(w + 6).Write(yearsText_).EndLine();
}

void TsLayout::WriteTableRow(const ParamDataRow& row) {
  const int w = block_->width;
  const std::string emptyText =
      EmptyValueText(context_, row, false, modRunModelUtils::IsRHSParameter(row.parameter, context_.timesFamily));
  WriteIndexTuple(file_, context_, row);
  if (context_.ieColumn) file_.Tab(w + 5).Write(" ").Write(row.ieOptCode == 0 ? " " : std::to_string(row.ieOptCode));
  const int firstYearColumn = w + (context_.ieColumn ? 11 : 5);
  for (size_t i = 0; i < row.yearValues.size(); ++i)
    file_.Tab(firstYearColumn + kYearColumnWidth * static_cast<int>(i)).Write(ValueText(row.yearValues[i], emptyText));
  file_.EndLine();
}

void TsLayout::WriteParameterRow(const ParamDataRow& row) {
  const std::string emptyText = EmptyValueText(context_, row, true, false);
  if (context_.ieColumn && row.ieOptCode != 0)
    file_.Tab(3).Write("'0'").Tab(11).Write(std::to_string(row.ieOptCode)).EndLine();
  for (size_t i = 0; i < row.yearValues.size(); ++i) {
    file_.Tab(3).Write("'" + std::to_string(context_.dataYears[i]) + "'");
    file_.Tab(11).Write(ValueText(row.yearValues[i], emptyText)).EndLine();
  }
}

void TsLayout::Add(const ParamDataRow& row) {
  if (std::optional<DataBlock> next = NewBlockOf(block_, row, context_)) {
    EndBlock();
    block_ = std::move(next);
    StartBlock();
  }
  if (block_->width != 0)
    WriteTableRow(row);
  else
    WriteParameterRow(row);
}

void TsLayout::Finish() {
  EndBlock();
  block_.reset();
}

}  // namespace runs
