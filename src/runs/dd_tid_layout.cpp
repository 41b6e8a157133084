/*
 * Turns time-independent data rows into PARAMETER blocks and SCALAR lines. Add opens or continues
 * a statement, passes the row through the foreign-label check and the gate, then writes it at once
 * or, for a parameter without index, keeps its number. Finish closes the last block and writes the
 * kept scalars, so it must come after the last Add.
 */
#include "runs/dd_tid_layout.h"

#include "core/import_fields.h"
#include "core/number_text.h"
#include "core/text_helpers.h"
#include "runs/dd_lines.h"

namespace runs {

namespace {

// The number a scalar's value text begins with; "EPS" and an empty value give 0.
double ScalarNumber(const dao::Value& value) {
  const std::string text = modUtilities::TrimBlanks(ValueText(value, "0"));
  return ListUtils::ReadFieldNumber(text).value;
}

}  // namespace

TidLayout::TidLayout(RunFileWriter& file, const DdContext& context, const DdRowGate& gate)
    : file_(file), context_(context), gate_(gate) {}

void TidLayout::EndParameterBlock() {
  // A plain block of width 0 holds scalars and got no header, so it needs no end either.
  if (block_ && (block_->TimesForm() || block_->width != 0)) WriteBlockEnd(file_);
}

void TidLayout::Add(const ParamDataRow& row) {
  if (std::optional<DataBlock> next = NewBlockOf(block_, row, context_)) {
    // A new GAMSArgs may still belong to the statement under way; then the block is replaced
    // without a new header, and `entries_` is kept, so entries are still checked against those
    // already in the statement.
    const bool starts = !block_ || !block_->SameStatement(*next);
    // Must run before `block_` is replaced, since the old block decides whether an end is written.
    if (starts) EndParameterBlock();
    block_ = std::move(next);
    if (starts && block_->TimesForm())
      WriteTimesFormHeader(file_, *block_);
    else if (starts && block_->width != 0)
      file_.Tab(1).Write("PARAMETER ").Write(block_->name).Write(" /").EndLine();
    if (starts) entries_.Start(context_, *block_, row);
  }
  if (LeftOutForAForeignLabel(context_, *block_, row, leftOutRows_)) return;
  const Admission admission = gate_.Admit(*block_, row, leftOutRows_);
  if (admission.verdict != Admission::Verdict::Write) return;
  if (block_->TimesForm() || block_->width != 0) {
    WriteParameterRow(row, admission);
  } else if (scalars_.Contains(block_->name)) {
    // The first value of a scalar stands: if two regions give the same name, the second is
    // reported with its region and not written.
    leftOut_.push_back({block_->name, row.region});
  } else {
    scalars_.Add(block_->name, ScalarNumber(row.value));
  }
}

// An empty value whose text is empty too would be an entry without a value: the row is noted.
void TidLayout::WriteParameterRow(const ParamDataRow& row, const Admission& admission) {
  const std::string valueText = ValueText(row.value, EmptyValueText(context_, row, true, false));
  if (!block_->isSet && IsBlank(valueText)) {
    leftOutRows_.Note(LeftOutReason::NoValue, RowText(*block_, row));
    return;
  }
  if (block_->TimesForm()) {
    WriteTimesFormLine(file_, *block_, row, TimesFormTuple(tuple_, context_, *block_, row, {}, admission.direction), valueText,
                       entries_, leftOutRows_);
    return;
  }
  const std::string tuple = IndexTuple(context_, row);
  // A tuple the statement already holds is not written again.
  if (!entries_.Claim(tuple, row, valueText, leftOutRows_)) return;
  file_.Tab(3).Write(tuple).Tab(block_->width + 5).Write(valueText).EndLine();
}

std::vector<LeftOutScalar> TidLayout::Finish() {
  EndParameterBlock();
  // From here no block is open, so the SCALAR statements cannot fall inside a PARAMETER list.
  block_.reset();
  for (const auto& scalar : scalars_) {
    file_.Tab(1).Write("SCALAR").Tab(8).Write(*scalar.key).Tab(20).Write("/");
    file_.Write(core::PrintedNumberText(scalar.item)).Write("/;").EndLine();
  }
  // Moves the list out, so it is handed over once.
  return std::move(leftOut_);
}

}  // namespace runs
