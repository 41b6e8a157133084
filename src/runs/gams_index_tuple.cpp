#include "runs/gams_index_tuple.h"

#include <vector>

#include "core/program_state.h"
#include "core/windows1252.h"
#include "runs/stochastic_label.h"

namespace basGlob {

namespace {

constexpr std::int64_t kStochasticCluster = 81;

}  // namespace

std::string BuildGamsIndexTuple(const runs::ParamDataRow& row, bool withBothRegions, bool withRegion,
                                int itemNameWidth) {
  std::vector<std::string> components;
  if (withBothRegions) {
    components = {row.region, row.region2};
  } else if (withRegion) {
    components = {row.region};
  }
  components.insert(components.end(), row.items.begin(), row.items.end());
  if (row.cluster6.LongOr(0) == kStochasticCluster)
    components.back() = modRunModelUtils::StochasticItemToGamsLabel(components.back());

  const size_t labelWidth = static_cast<size_t>(itemNameWidth) + 2;
  std::string tuple;
  for (const std::string& component : components) {
    if (component == "-" || component == "_") continue;
    std::string label = "'" + component + "'";
    const size_t characters = core::CharacterCount(label);
    if (characters < labelWidth) label.append(labelWidth - characters, ' ');
    if (!tuple.empty()) tuple += '.';
    tuple += label;
  }
  return tuple;
}

std::string BuildGamsIndexTuple(const dao::Recordset& row, bool withBothRegions, bool withRegion) {
  runs::ParamDataRow data;
  if (withBothRegions || withRegion) data.region = row.Get("Region").ToText();
  if (withBothRegions) data.region2 = row.Get("Region2").ToText();
  for (size_t i = 0; i < data.items.size(); ++i) data.items[i] = row.Get("Item" + std::to_string(i + 1)).ToText();
  data.cluster6 = row.Get("Cluster6");
  return BuildGamsIndexTuple(data, withBothRegions, withRegion, core::State().ItemNameWidth);
}

}  // namespace basGlob
