#pragma once
// The process dialog's records of a process's topology: the initial one, taken whenever the
// topology is loaded into the grids, and the current one, taken at OK. The checks and the writer
// compare the two.

#include <cstdint>
#include <string>
#include <vector>

#include "itemdialogs/process/commodity_grids.h"
#include "items/process_group_copy.h"

namespace processes {

struct TopologySnapshot {
  std::vector<std::string> inputs;
  std::vector<std::string> outputs;
  std::int16_t activityBasis = 0;  // 0 input-based, 1 output-based
  std::vector<std::string> pcgMembers;
  // "" without members, the member's own name for one, the "-G" group's name for several.
  std::string pcgName;
};

// The names of the ticked filled rows of grid `index`, in row order, and in `pcgName` the name
// of the group they make: none "", one its own name, several MakeGroupPCGName of the process name
// (the name box's text), or of the old item when the box is empty.
std::vector<std::string> ReadPCGFromGrid(const CommodityGrids& grids, int index, const std::string& processName,
                                         const std::string& oldItem, std::string& pcgName);

class ProcessTopology {
 public:
  // The initial snapshot (true) or the current one (false), from the grids as they are.
  void TakeTopologySnapshot(bool initial, const CommodityGrids& grids, const std::string& processName,
                            const std::string& oldItem);

  const TopologySnapshot& Initial() const { return initial_; }
  const TopologySnapshot& Current() const { return current_; }

  // The PCG has more than one member: the writer keeps the "-G" group for it.
  bool IniTruePCG() const { return initial_.pcgMembers.size() > 1; }
  bool CurTruePCG() const { return current_.pcgMembers.size() > 1; }
  const std::string& PCGName() const { return current_.pcgName; }
  void SetPCGName(std::string name) { current_.pcgName = std::move(name); }
  const std::vector<std::string>& InputCommodities() const { return current_.inputs; }
  void SetInputCommodities(std::vector<std::string> names) { current_.inputs = std::move(names); }
  const std::vector<std::string>& OutputCommodities() const { return current_.outputs; }
  void SetOutputCommodities(std::vector<std::string> names) { current_.outputs = std::move(names); }
  // The initial commodities that are not among the current ones, letter case ignored.
  std::vector<std::string> GetOldInputCommodities() const;
  std::vector<std::string> GetOldOutputCommodities() const;
  const std::string& GetIniPCGName() const { return initial_.pcgName; }
  const std::string& GetCurPCGName() const { return current_.pcgName; }

  // The current input and output commodities read again from the grids (a step of OK).
  void StoreGridCommodities(const CommodityGrids& grids);

 private:
  TopologySnapshot initial_;
  TopologySnapshot current_;
};

}  // namespace processes
