/*
 * Turns one parameter row at a time into the parts of a data line: the block it belongs to, its
 * index tuple and the text of its value. NewBlockOf decides from GAMSArgs whether a row opens a
 * block, and the block's layout then decides between a templated statement and a plain index
 * tuple. For a templated statement, StatementEntries must be started before its lines are written,
 * because each line claims its tuple there first. The context is only read, so the statement's
 * entries are the one state carried from row to row.
 */
#include "runs/dd_data_lines.h"

#include <algorithm>

#include "core/gams_value.h"
#include "core/text_helpers.h"
#include "core/value_helpers.h"
#include "runs/dd_lines.h"
#include "runs/dd_queries.h"
#include "runs/gams_index_tuple.h"
#include "runs/null_mapping.h"

namespace runs {

namespace {

constexpr std::int64_t kInterRegionalCluster = 41;
constexpr std::int64_t kStochasticCluster = 81;

// The TIMES family writes both regions for Cluster6 = 41; the other family when the cluster field
// is not 0.
bool BothRegionsInTuple(const DdContext& context, const ParamDataRow& row) {
  return context.timesFamily ? row.cluster6.LongOr(0) == kInterRegionalCluster
                             : modRunModelUtils::IsClusterFieldNonZero(row, context.biTradeTabAware);
}

// Mirrors the two region flags that IndexTuple passes on, so a change to either rule must be made
// in both places.
bool TupleHoldsARegion(const DdContext& context, const ParamDataRow& row) {
  return BothRegionsInTuple(context, row) || (context.timesFamily && row.regionInDD);
}

}  // namespace

bool DataBlock::SameStatement(const DataBlock& next) const {
  return TimesForm() && next.TimesForm() && isSet == next.isSet && layout.symbol == next.layout.symbol;
}

// Only the current block is compared, so rows must come grouped by GAMSArgs: the sequence A, A, B,
// A opens three blocks.
std::optional<DataBlock> NewBlockOf(const std::optional<DataBlock>& current, const ParamDataRow& row,
                                    const DdContext& context) {
  if (current && current->gamsArgs == row.gamsArgs) return std::nullopt;
  DataBlock block{row.gamsArgs, modUtilities::StripParenthesisPart(row.gamsArgs),
                  context.parameterWidths.Item(row.parameter), {}, false};
  // The fields below are derived from the layout, so it must be parsed first; outside the TIMES
  // family it stays default-constructed.
  if (context.timesFamily) block.layout = core::ParseGamsTemplate(row.gamsArgs);
  block.isSet = block.TimesForm() && row.gamsIsSet;
  block.inOut = block.layout.Has(core::GamsTemplateToken::Kind::InOut);
  block.inOutItem = core::InOutItemPosition(block.layout);
  return block;
}

// Without a region in the tuple, rows of regions R1 and R2 with otherwise equal labels give the
// same entry, which a parameter may hold only once.
void StatementEntries::Start(const DdContext& context, const DataBlock& block, const ParamDataRow& row) {
  written_.clear();
  const bool regionWritten = block.TimesForm() ? block.layout.Has(core::GamsTemplateToken::Kind::Region)
                                               : TupleHoldsARegion(context, row);
  keeping_ = !regionWritten && !block.isSet;  // a member given twice is one member
}

// The first row wins. After "5" from R1, " 5 " from R2 is dropped silently, while "7" is dropped
// and noted. Values are compared as trimmed text, not as numbers.
bool StatementEntries::Claim(const std::string& entry, const ParamDataRow& row, std::string_view valueText,
                             LeftOutRows& leftOut) {
  if (!keeping_) return true;
  const std::string value(modUtilities::BlanksTrimmed(valueText));
  const auto [earlier, added] = written_.try_emplace(entry, Written{row.region, value});
  if (added) return true;
  // The same value again loses nothing.
  if (earlier->second.valueText != value)
    leftOut.Note(LeftOutReason::Collision, row.parameter + " in region " + row.region + ": " + entry + " " + value +
                                               " (" + earlier->second.valueText + " of region " +
                                               earlier->second.region + " written)");
  return false;
}

void WriteTimesFormHeader(RunFileWriter& file, const DataBlock& block) {
  file.Tab(1).Write(block.isSet ? "SET " : "PARAMETER ").Write(block.name).Write(" /").EndLine();
}

const std::string& TimesFormTuple(std::string& tuple, const DdContext& context, const DataBlock& block,
                                  const ParamDataRow& row, std::string_view year, std::string_view direction) {
  core::TemplateRowView view{row.region, row.region2, {}, year, context.currency, direction, {}};
  for (size_t p = 0; p < 6; ++p) view.items[p] = row.items[p];
  // Token positions count from 1: a unit token at position 2 looks up the unit of items[1] and
  // stores it in units[1].
  for (const core::GamsTemplateToken& token : block.layout.tokens)
    if (token.kind == core::GamsTemplateToken::Kind::Unit)
      view.units[static_cast<size_t>(token.position - 1)] =
          context.ItemUnit(row.region, row.items[static_cast<size_t>(token.position - 1)], token.label);
  tuple.clear();
  AppendQuotedLabels(tuple, block.layout, view, row.cluster6.LongOr(0) == kStochasticCluster);
  return tuple;
}

// The claim comes before any output, so a repeated entry leaves no partial line.
void WriteTimesFormLine(RunFileWriter& file, const DataBlock& block, const ParamDataRow& row, const std::string& tuple,
                        std::string_view valueText, StatementEntries& entries, LeftOutRows& leftOut) {
  if (!entries.Claim(tuple, row, block.isSet ? std::string_view() : valueText, leftOut)) return;
  file.Tab(3).Write(tuple);
  if (!block.isSet) file.Write(" ").Write(modUtilities::BlanksTrimmed(valueText));
  file.EndLine();
}

std::string IndexTuple(const DdContext& context, const ParamDataRow& row) {
  return basGlob::BuildGamsIndexTuple(row, BothRegionsInTuple(context, row), context.timesFamily && row.regionInDD,
                                      context.itemNameWidth);
}

// The indexes count from 0: the TIMES family looks at the fifth and sixth positions, the other
// family at the third.
std::string EmptyValueText(const DdContext& context, const ParamDataRow& row, bool blankToZero,
                           bool epsToMinusInfinity) {
  if (context.timesFamily)
    return modRunModelUtils::GetNullMappingTS(context.nullTexts, row.bound, row.components[4], row.components[5],
                                              row.items[4], row.items[5], blankToZero, epsToMinusInfinity);
  return modRunModelUtils::GetNullMappingTID(context.nullTexts, row.bound, row.items[2], blankToZero,
                                             epsToMinusInfinity);
}

std::string ValueText(const dao::Value& value, const std::string& emptyText) {
  return value.IsNull() ? emptyText : ListUtils::GamsNumberText(value.ToDouble());
}

// An empty text counts as blank too, but the "EPS" of a zero does not, so a stored zero remains a
// value.
bool IsBlank(std::string_view text) { return modUtilities::BlanksTrimmed(text).empty(); }

}  // namespace runs
