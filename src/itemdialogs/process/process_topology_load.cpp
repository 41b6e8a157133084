/*
 * Moves a process's stored topology into the commodity grids and judges the PCG ticks when OK is
 * pressed. LoadTopologyIntoGrids fills the rows; LoadPCGTicks then finds the PCG among them, so it
 * has to run second and with the same key. The PCG name is tried first as a commodity in the grids
 * and then as a group whose members are ticked. Either way the side where it was found becomes the
 * activity basis, which is the side BrokenPCGRule looks at.
 */
#include "itemdialogs/process/process_topology_load.h"

#include <array>
#include <vector>

#include "core/text_helpers.h"
#include "database/model_family.h"
#include "platform/dao/recordset.h"

namespace processes {

namespace {

// The first filled row of the grid holding exactly this name.
std::optional<size_t> RowOf(const CommodityGrids& grids, int index, const std::string& name) {
  // The position returned is passed on as SetTick's row, so it holds only as long as the grid's
  // rows stay as they are.
  const std::vector<CommodityRow>& rows = grids.CollectGridRows(index);
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].name == name) return i;
  return std::nullopt;
}

// Ticks each member found in the grid; whether any was.
bool TickMembers(CommodityGrids& grids, int index, const std::vector<std::string>& members) {
  // Members absent from the grid are passed over, and one hit is enough for true. For members A, B
  // and C in a grid holding A and C, two rows are ticked and the result is true.
  bool ticked = false;
  for (const std::string& member : members)
    if (const std::optional<size_t> row = RowOf(grids, index, member)) {
      grids.SetTick(index, *row, true);
      ticked = true;
    }
  return ticked;
}

}  // namespace

std::optional<std::int32_t> GetCommodityGroupFlags(dao::Database& db, const std::string& scenario,
                                                   const std::string& region, const std::string& commodity) {
  // A BASE row ends the search, so flags stored for the commodity in the scenario itself are not
  // looked at then.
  for (const std::string& inScenario : {std::string("BASE"), scenario}) {
    dao::Reader row = db.OpenReader("SELECT GroupFlags FROM tblSETS WHERE ScenarioName = ? AND Region = ? AND Item = ?",
                                    {dao::Value(inScenario), dao::Value(region), dao::Value(commodity)});
    if (row.Next()) return row.Get(0).ToInt32();
  }
  return std::nullopt;
}

void LoadTopologyIntoGrids(dao::Database& db, CommodityGrids& grids, const TopologyKey& key) {
  grids.ClearCommodityGrid(kInputGrid);
  grids.ClearCommodityGrid(kOutputGrid);
  // The rows are gathered first and the reader closes with the block, before the loop below opens
  // readers of its own for each commodity.
  std::vector<std::pair<std::string, std::string>> topology;  // parameter, commodity
  {
    dao::Reader rows = db.OpenReader(
        "SELECT Parameter, Item2 FROM tblTIDDATA WHERE Parameter IN ('TOP-IN', 'TOP-OUT') AND Region = ? "
        "AND Item1 = ? AND ScenarioName = ? ORDER BY Parameter, Item2",
        {dao::Value(key.region), dao::Value(key.process), dao::Value(key.scenario)});
    while (rows.Next()) topology.emplace_back(rows.Get(0).ToText(), rows.Get(1).ToText());
  }
  dao::Recordset typeGroups = db.OpenSnapshot(modMARKAL_TIMES::GetCommodityTypeGroupsSql());
  std::array<std::vector<CommodityRow>, 2> loaded;
  for (const auto& [parameter, commodity] : topology) {
    const std::optional<std::int32_t> flags = GetCommodityGroupFlags(db, key.scenario, key.region, commodity);
    // Without flags no commodity type can be worked out, and the same-type rule in BrokenPCGRule
    // needs one for each ticked row.
    if (!flags) continue;
    dao::Reader item = db.OpenReader("SELECT Description FROM tblITEMS WHERE Region = ? AND Item = ?",
                                     {dao::Value(key.region), dao::Value(commodity)});
    if (!item.Next()) continue;
    // The comparison ignores case, so a stored "Top-In" still goes to the input grid. Whatever is
    // not an input must be TOP-OUT, as the query admits only these two. The grid constants also
    // index the two-element array, so they have to be 0 and 1.
    const int index = modUtilities::LowerCase(parameter) == "top-in" ? kInputGrid : kOutputGrid;
    loaded[static_cast<size_t>(index)].push_back(
        {commodity, item.Get(0).TextOr(), modMARKAL_TIMES::GetCommodityTypeFromGroupFlags(*flags, typeGroups), false});
  }
  // The grids are filled only after the whole loop, so an error part way leaves them empty and not
  // half loaded.
  grids.AppendRows(kInputGrid, loaded[kInputGrid]);
  grids.AppendRows(kOutputGrid, loaded[kOutputGrid]);
}

bool TickSingleCommodityPCG(CommodityGrids& grids, const std::string& pcgName) {
  // A commodity that is both output and input is ticked in the output grid only, and the basis
  // becomes Output.
  for (const int index : {kOutputGrid, kInputGrid})
    if (const std::optional<size_t> row = RowOf(grids, index, pcgName)) {
      grids.optActivityBasis_Click(index);
      grids.SetTick(index, *row, true);
      return true;
    }
  return false;
}

void TickGroupPCGMembers(dao::Database& db, CommodityGrids& grids, const TopologyKey& key, const std::string& group) {
  std::vector<std::string> members;
  dao::Reader rows = db.OpenReader(
      "SELECT Item2 FROM tblTIDDATA WHERE Region = ? AND Item3 = ? AND ScenarioName = ? AND Parameter = 'COM_GMAP'",
      {dao::Value(key.region), dao::Value(group), dao::Value(key.scenario)});
  while (rows.Next()) members.push_back(rows.Get(0).ToText());
  // The first side with any member wins, and the other is not ticked at all. With members A and B,
  // A among the outputs and B among the inputs, only A is ticked and the basis becomes Output.
  for (const int index : {kOutputGrid, kInputGrid})
    if (TickMembers(grids, index, members)) {
      grids.optActivityBasis_Click(index);
      return;
    }
}

void LoadPCGTicks(dao::Database& db, CommodityGrids& grids, const TopologyKey& key) {
  dao::Reader row = db.OpenReader(
      "SELECT Item3 FROM tblTIDDATA WHERE Region = ? AND Item1 = ? AND ScenarioName = ? AND Parameter = 'PRC_ACTUNT' "
      "ORDER BY Item3",
      {dao::Value(key.region), dao::Value(key.process), dao::Value(key.scenario)});
  if (!row.Next()) return;
  const std::string pcgName = row.Get(0).ToText();
  // A group name such as "P1-G" normally matches no grid row, so the first call gives false and
  // the members are looked up.
  if (!TickSingleCommodityPCG(grids, pcgName)) TickGroupPCGMembers(db, grids, key, pcgName);
}

std::optional<std::string> BrokenPCGRule(const CommodityGrids& grids) {
  const int index = grids.ActivityBasis();
  const std::string side = index == kOutputGrid ? "Output" : "Input";
  const std::vector<CommodityRow>& rows = grids.CollectGridRows(index);
  // An empty grid is reported first; otherwise the user would be asked to tick a box in a grid
  // without rows.
  if (rows.empty()) return "An " + side + "-based Process must have at least one " + side + " Commodity.";
  const CommodityRow* reference = nullptr;
  // The first ticked row sets the type and each later ticked row is compared with it, which is
  // enough to prove them all equal. Unticked rows may be of any type.
  for (const CommodityRow& row : rows) {
    if (!row.pcg) continue;
    if (!reference)
      reference = &row;
    else if (row.type != reference->type)
      return std::string(
          "At least two of the checkboxes in the PCG column that are checked involve Commodities of different Type. "
          "All checkboxes in the PCG column that are checked must involve Commodities of the same Type.");
  }
  if (!reference)
    return std::string(
        "None of the checkboxes in the PCG column are checked. At least one checkbox must be checked to indicate the "
        "PCG.");
  return std::nullopt;
}

}  // namespace processes
