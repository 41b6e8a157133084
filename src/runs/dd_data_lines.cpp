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

// The commodity whose direction the block's IO token takes; "" when the template names none.
std::string_view FlowCommodity(const DataBlock& block, const ParamDataRow& row) {
  return block.inOutItem == 0 ? std::string_view() : std::string_view(row.items[static_cast<size_t>(block.inOutItem - 1)]);
}

// The directions a flow parameter's line takes: its name's suffix, else the flow's in the topology.
std::vector<std::string_view> DirectionsOf(const DdContext& context, const DataBlock& block, const ParamDataRow& row) {
  if (row.parameter.ends_with("-IN")) return {"IN"};
  if (row.parameter.ends_with("-OUT")) return {"OUT"};
  if (block.inOutItem == 0) return {};
  const std::vector<std::string>& directions =
      context.FlowDirections(row.region, row.items[0], FlowCommodity(block, row));
  return {directions.begin(), directions.end()};
}

}  // namespace

bool DataBlock::SameStatement(const DataBlock& next) const {
  return TimesForm() && next.TimesForm() && isSet == next.isSet && layout.symbol == next.layout.symbol;
}

std::optional<DataBlock> NewBlockOf(const std::optional<DataBlock>& current, const ParamDataRow& row,
                                    const DdContext& context) {
  if (current && current->gamsArgs == row.gamsArgs) return std::nullopt;
  DataBlock block{row.gamsArgs, modUtilities::StripParenthesisPart(row.gamsArgs),
                  context.parameterWidths.Item(row.parameter), {}, false};
  if (context.timesFamily) block.layout = core::ParseGamsTemplate(row.gamsArgs);
  block.isSet = block.TimesForm() && row.gamsIsSet;
  block.inOut = block.layout.Has(core::GamsTemplateToken::Kind::InOut);
  block.inOutItem = core::InOutItemPosition(block.layout);
  return block;
}

std::optional<UndirectedRow> UndirectedFlowOf(const DdContext& context, const DataBlock& block,
                                              const ParamDataRow& row) {
  if (!block.inOut || !DirectionsOf(context, block, row).empty()) return std::nullopt;
  return UndirectedRow{row.parameter, row.region, row.items[0], std::string(FlowCommodity(block, row))};
}

void NoteUndirected(std::vector<UndirectedRow>& rows, UndirectedRow row) {
  if (std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(std::move(row));
}

std::string UndirectedRowsWarning(const std::string& path, const std::vector<UndirectedRow>& rows) {
  std::string text = "The topology of the run's scenarios gives no direction (IN or OUT) to the flow of these rows, "
                     "so they were left out of " + path + ":";
  for (const UndirectedRow& row : rows)
    text += "\n" + row.parameter + " in region " + row.region + ", process " + row.process + ", commodity " +
            (row.commodity.empty() ? "(none named)" : row.commodity);
  return text;
}

void WriteTimesFormHeader(RunFileWriter& file, const DataBlock& block) {
  file.Tab(1).Write(block.isSet ? "SET " : "PARAMETER ").Write(block.name).Write(" /").EndLine();
}

void WriteTimesFormLines(RunFileWriter& file, const DdContext& context, const DataBlock& block,
                         const ParamDataRow& row, std::string_view year, std::string_view valueText) {
  core::TemplateRowView view{row.region, row.region2, {}, year, context.currency, {}, {}};
  for (size_t p = 0; p < 6; ++p) view.items[p] = row.items[p];
  for (const core::GamsTemplateToken& token : block.layout.tokens)
    if (token.kind == core::GamsTemplateToken::Kind::Unit)
      view.units[static_cast<size_t>(token.position - 1)] =
          context.ItemUnit(row.region, row.items[static_cast<size_t>(token.position - 1)], token.label);
  const bool stochastic = row.cluster6.LongOr(0) == kStochasticCluster;
  const std::vector<std::string_view> directions =
      block.inOut ? DirectionsOf(context, block, row) : std::vector<std::string_view>(1);
  std::string line;
  for (const std::string_view direction : directions) {
    view.io = direction;
    line.clear();
    AppendQuotedLabels(line, block.layout, view, stochastic);
    if (!block.isSet) {
      line += ' ';
      line += modUtilities::BlanksTrimmed(valueText);
    }
    file.Tab(3).Write(line).EndLine();
  }
}

void WriteIndexTuple(RunFileWriter& file, const DdContext& context, const ParamDataRow& row) {
  const bool bothRegions = context.timesFamily ? row.cluster6.LongOr(0) == kInterRegionalCluster
                                               : modRunModelUtils::IsClusterFieldNonZero(row, context.biTradeTabAware);
  const bool region = context.timesFamily && row.regionInDD;
  file.Tab(3).Write(basGlob::BuildGamsIndexTuple(row, bothRegions, region, context.itemNameWidth));
}

std::string EmptyValueText(const DdContext& context, const ParamDataRow& row, bool blankToZero,
                           bool epsToMinusInfinity) {
  if (context.timesFamily)
    return modRunModelUtils::GetNullMappingTS(context.nullTexts, row.bound, row.component5, row.component6,
                                              row.items[4], row.items[5], blankToZero, epsToMinusInfinity);
  return modRunModelUtils::GetNullMappingTID(context.nullTexts, row.bound, row.items[2], blankToZero,
                                             epsToMinusInfinity);
}

std::string ValueText(const dao::Value& value, const std::string& emptyText) {
  return value.IsNull() ? emptyText : ListUtils::GamsNumberText(value.ToDouble());
}

}  // namespace runs
