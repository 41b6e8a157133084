#include "runs/dd_tid_layout.h"

#include <charconv>

#include "core/number_text.h"
#include "core/text_helpers.h"
#include "runs/dd_lines.h"

namespace runs {

namespace {

// The number a scalar's value text begins with; "EPS" and an empty value give 0.
double ScalarNumber(const dao::Value& value) {
  const std::string text = modUtilities::TrimBlanks(ValueText(value, "0"));
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() ? number : 0;
}

}  // namespace

TidLayout::TidLayout(RunFileWriter& file, const DdContext& context) : file_(file), context_(context) {}

void TidLayout::EndParameterBlock() {
  if (block_ && (block_->TimesForm() || block_->width != 0)) WriteBlockEnd(file_);
}

void TidLayout::Add(const ParamDataRow& row) {
  if (std::optional<DataBlock> next = NewBlockOf(block_, row, context_)) {
    const bool starts = !block_ || !block_->SameStatement(*next);
    if (starts) EndParameterBlock();
    block_ = std::move(next);
    if (starts && block_->TimesForm())
      WriteTimesFormHeader(file_, *block_);
    else if (starts && block_->width != 0)
      file_.Tab(1).Write("PARAMETER ").Write(block_->name).Write(" /").EndLine();
  }
  if (std::optional<UndirectedRow> undirected = UndirectedFlowOf(context_, *block_, row)) {
    NoteUndirected(undirected_, std::move(*undirected));
  } else if (block_->TimesForm()) {
    WriteTimesFormLines(file_, context_, *block_, row, {}, ValueText(row.value, EmptyValueText(context_, row, true, false)));
  } else if (block_->width != 0) {
    WriteIndexTuple(file_, context_, row);
    file_.Tab(block_->width + 5).Write(ValueText(row.value, EmptyValueText(context_, row, true, false))).EndLine();
  } else if (scalars_.Contains(block_->name)) {
    leftOut_.push_back({block_->name, row.region});
  } else {
    scalars_.Add(block_->name, ScalarNumber(row.value));
  }
}

std::vector<LeftOutScalar> TidLayout::Finish() {
  EndParameterBlock();
  block_.reset();
  for (const auto& scalar : scalars_) {
    file_.Tab(1).Write("SCALAR").Tab(8).Write(*scalar.key).Tab(20).Write("/");
    file_.Write(core::PrintedNumberText(scalar.item)).Write("/;").EndLine();
  }
  return std::move(leftOut_);
}

}  // namespace runs
