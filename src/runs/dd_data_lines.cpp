#include "runs/dd_data_lines.h"

#include "core/gams_value.h"
#include "core/value_helpers.h"
#include "runs/dd_queries.h"
#include "runs/gams_index_tuple.h"
#include "runs/null_mapping.h"

namespace runs {

namespace {
constexpr std::int64_t kInterRegionalCluster = 41;
}  // namespace

std::optional<DataBlock> NewBlockOf(const std::optional<DataBlock>& current, const ParamDataRow& row,
                                    const DdContext& context) {
  if (current && current->gamsArgs == row.gamsArgs) return std::nullopt;
  return DataBlock{row.gamsArgs, modUtilities::StripParenthesisPart(row.gamsArgs),
                   context.parameterWidths.Item(row.parameter)};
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
