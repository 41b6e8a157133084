#pragma once
// Reading a process's stored topology into the process dialog's commodity grids: its TOP-IN and
// TOP-OUT rows as the rows of the input and output grids, and its PRC_ACTUNT row as the PCG ticks
// and the activity basis. The process, region and scenario are the dialog's old item, region and
// scenario. Values are bound; failures reach the caller.

#include <cstdint>
#include <optional>
#include <string>

#include "itemdialogs/process/commodity_grids.h"
#include "platform/dao/database.h"

namespace processes {

struct TopologyKey {
  std::string process;
  std::string region;
  std::string scenario;
};

// The commodity's GroupFlags: its BASE row in the region first, else its row in the scenario;
// nothing when neither exists.
std::optional<std::int32_t> GetCommodityGroupFlags(dao::Database& db, const std::string& scenario,
                                                   const std::string& region, const std::string& commodity);

// Both grids emptied and filled with the process's inputs and outputs, each sorted by name, with
// their descriptions and commodity types. A commodity without set memberships (BASE or the
// scenario) or without its item row in the region takes no grid row.
void LoadTopologyIntoGrids(dao::Database& db, CommodityGrids& grids, const TopologyKey& key);

// The PCG of the process's PRC_ACTUNT row (the first by Item3) ticked and its side chosen as the
// activity basis: a single commodity in the output grid first, else in the input grid (names
// compared exactly); otherwise the members of the group of that name, the output grid's winning.
// Without a row, or when nothing is found in the grids, nothing is ticked and the basis stays.
void LoadPCGTicks(dao::Database& db, CommodityGrids& grids, const TopologyKey& key);

// The steps of LoadPCGTicks: whether the name was found and ticked as a single commodity, and the
// group's members ticked.
bool TickSingleCommodityPCG(CommodityGrids& grids, const std::string& pcgName);
void TickGroupPCGMembers(dao::Database& db, CommodityGrids& grids, const TopologyKey& key, const std::string& group);

// The PCG rules of OK, on the grid of the activity basis: the first rule broken's message, or
// nothing when they hold. Ticks of the other grid never count.
std::optional<std::string> BrokenPCGRule(const CommodityGrids& grids);

}  // namespace processes
