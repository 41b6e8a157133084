/*
 * Turns the two commodity grids of the process dialog into an initial and a current snapshot and
 * works out the names dropped between them, which means something only once both have been taken.
 */
#include "itemdialogs/process/topology_snapshot.h"

#include "core/collections.h"
#include "core/text_helpers.h"

namespace processes {

std::vector<std::string> ReadPCGFromGrid(const CommodityGrids& grids, int index, const std::string& processName,
                                         const std::string& oldItem, std::string& pcgName) {
  std::vector<std::string> members;
  for (const CommodityRow& row : grids.CollectGridRows(index))
    if (row.pcg) members.push_back(row.name);
  // Each branch sets pcgName, so a name left from an earlier snapshot can't outlive the last tick.
  if (members.empty())
    pcgName.clear();
  else if (members.size() == 1)
    pcgName = members.front();
  else
    pcgName = MakeGroupPCGName(processName.empty() ? oldItem : processName);
  return members;
}

void ProcessTopology::TakeTopologySnapshot(bool initial, const CommodityGrids& grids, const std::string& processName,
                                           const std::string& oldItem) {
  TopologySnapshot& snapshot = initial ? initial_ : current_;
  snapshot.inputs = grids.GetGridCommodityNames(kInputGrid);
  snapshot.outputs = grids.GetGridCommodityNames(kOutputGrid);
  snapshot.activityBasis = static_cast<std::int16_t>(grids.ActivityBasis());
  // The activity basis doubles as the grid index, so ticks in the other grid don't reach the PCG.
  snapshot.pcgMembers = ReadPCGFromGrid(grids, grids.ActivityBasis(), processName, oldItem, snapshot.pcgName);
}

std::vector<std::string> ProcessTopology::GetOldInputCommodities() const {
  // The order of the arguments matters: initial A, B against current B, C gives A, and the added C
  // isn't reported.
  return ListUtils::CollectionDifference(initial_.inputs, current_.inputs);
}

std::vector<std::string> ProcessTopology::GetOldOutputCommodities() const {
  return ListUtils::CollectionDifference(initial_.outputs, current_.outputs);
}

// Leaves the basis, members and PCG name of the current snapshot as they were.
void ProcessTopology::StoreGridCommodities(const CommodityGrids& grids) {
  current_.inputs = grids.GetGridCommodityNames(kInputGrid);
  current_.outputs = grids.GetGridCommodityNames(kOutputGrid);
}

}  // namespace processes
