#include "runs/gams_index_tuple.h"

#include <vector>

#include "core/program_state.h"
#include "runs/stochastic_label.h"

namespace basGlob {

namespace {

constexpr std::int64_t kStochasticCluster = 81;

}  // namespace

std::string BuildGamsIndexTuple(const dao::Recordset& row, bool withBothRegions, bool withRegion) {
  std::vector<std::string> components;
  if (withBothRegions) {
    components = {row.Get("Region").ToText(), row.Get("Region2").ToText()};
  } else if (withRegion) {
    components = {row.Get("Region").ToText()};
  }
  for (int position = 1; position <= 6; ++position)
    components.push_back(row.Get("Item" + std::to_string(position)).ToText());
  if (row.Get("Cluster6").LongOr(0) == kStochasticCluster)
    components.back() = modRunModelUtils::StochasticItemToGamsLabel(components.back());

  const size_t labelWidth = static_cast<size_t>(core::State().ItemNameWidth) + 2;
  std::string tuple;
  for (const std::string& component : components) {
    if (component == "-" || component == "_") continue;
    std::string label = "'" + component + "'";
    if (label.size() < labelWidth) label.append(labelWidth - label.size(), ' ');
    if (!tuple.empty()) tuple += '.';
    tuple += label;
  }
  return tuple;
}

}  // namespace basGlob
