#include "runs/dd_ts_layout.h"

#include "core/text_helpers.h"
#include "runs/dd_lines.h"
#include "runs/dd_queries.h"

namespace runs {

namespace {
// Each year of a table takes 25 columns: its digits and 21 blanks, so that the widest value text
// (24 characters: a sign, 17 digits, the point and an exponent) stays under its year.
constexpr int kYearColumnWidth = 25;

bool GivenLater(const Admission& admission, size_t year) {
  return year < admission.yearsGivenLater.size() && admission.yearsGivenLater[year];
}

}  // namespace

TsLayout::TsLayout(RunFileWriter& file, const DdContext& context, const DdRowGate& gate)
    : file_(file), context_(context), gate_(gate) {
  for (std::int32_t year : context.dataYears) {
    yearsText_ += std::to_string(year) + std::string(kYearColumnWidth - 4, ' ');
    yearLabels_.push_back(std::to_string(year));
  }
}

void TsLayout::EndBlock() {
  if (block_) WriteBlockEnd(file_, block_->width != 0 && !block_->TimesForm() ? ";" : "/;");
}

void TsLayout::StartBlock() {
  const int w = block_->width;
  if (block_->TimesForm()) {
    WriteTimesFormHeader(file_, *block_);
    return;
  }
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

// A year that a later row gives is an empty cell, which a table leaves absent.
void TsLayout::WriteTableRow(const ParamDataRow& row, const Admission& admission) {
  const int w = block_->width;
  const std::string emptyText =
      EmptyValueText(context_, row, false, modRunModelUtils::IsRHSParameter(row.parameter, context_.timesFamily));
  const std::string tuple = IndexTuple(context_, row);
  if (!entries_.Claim(tuple, row, "", leftOut_)) return;
  file_.Tab(3).Write(tuple);
  if (context_.ieColumn) {
    const bool code = row.ieOptCode != 0 && !admission.optionCodeGivenLater;
    file_.Tab(w + 5).Write(" ").Write(code ? std::to_string(row.ieOptCode) : " ");
  }
  const int firstYearColumn = w + (context_.ieColumn ? 11 : 5);
  for (size_t i = 0; i < row.yearValues.size(); ++i)
    if (!GivenLater(admission, i))
      file_.Tab(firstYearColumn + kYearColumnWidth * static_cast<int>(i)).Write(ValueText(row.yearValues[i], emptyText));
  file_.EndLine();
}

// A year whose value text is empty has no line: it would be an entry without a value.
void TsLayout::WriteParameterRow(const ParamDataRow& row, const Admission& admission) {
  const std::string emptyText = EmptyValueText(context_, row, true, false);
  if (context_.ieColumn && row.ieOptCode != 0 && !admission.optionCodeGivenLater)
    file_.Tab(3).Write("'0'").Tab(11).Write(std::to_string(row.ieOptCode)).EndLine();
  for (size_t i = 0; i < row.yearValues.size(); ++i) {
    const std::string valueText = ValueText(row.yearValues[i], emptyText);
    if (GivenLater(admission, i) || IsBlank(valueText)) continue;
    file_.Tab(3).Write("'" + std::to_string(context_.dataYears[i]) + "'");
    file_.Tab(11).Write(valueText).EndLine();
  }
}

// A set takes the years whose value is not empty nor 0; a parameter each year with a value, and
// each empty year whose empty-value text is not blank. The I/E option code goes before them as
// year 0. A year that a later row gives is left to it.
void TsLayout::WriteTimesFormRows(const ParamDataRow& row, const Admission& admission) {
  const DataBlock& block = *block_;
  const auto write = [&](std::string_view year, std::string_view valueText) {
    WriteTimesFormLine(file_, block, row, TimesFormTuple(tuple_, context_, block, row, year, admission.direction), valueText,
                       entries_, leftOut_);
  };
  if (context_.ieColumn && row.ieOptCode != 0 && !block.isSet && !admission.optionCodeGivenLater)
    write("0", std::to_string(row.ieOptCode));
  const std::string emptyText =
      EmptyValueText(context_, row, false, modRunModelUtils::IsRHSParameter(row.parameter, context_.timesFamily));
  for (size_t i = 0; i < row.yearValues.size(); ++i) {
    const dao::Value& value = row.yearValues[i];
    if (GivenLater(admission, i)) continue;
    if (value.IsNull()) {
      if (!block.isSet && !IsBlank(emptyText)) write(yearLabels_[i], emptyText);
    } else if (!block.isSet || value.ToDouble() != 0) {
      write(yearLabels_[i], ValueText(value, emptyText));
    }
  }
}

void TsLayout::Add(const ParamDataRow& row) {
  if (std::optional<DataBlock> next = NewBlockOf(block_, row, context_)) {
    const bool continues = block_ && block_->SameStatement(*next);
    if (!continues) EndBlock();
    block_ = std::move(next);
    if (!continues) {
      StartBlock();
      entries_.Start(context_, *block_, row);
    }
  }
  if (LeftOutForAForeignLabel(context_, *block_, row, leftOut_)) return;
  const Admission admission = gate_.Admit(*block_, row, leftOut_);
  if (admission.verdict != Admission::Verdict::Write) return;
  if (block_->TimesForm())
    WriteTimesFormRows(row, admission);
  else if (block_->width != 0)
    WriteTableRow(row, admission);
  else
    WriteParameterRow(row, admission);
}

void TsLayout::Finish() {
  EndBlock();
  block_.reset();
}

}  // namespace runs
