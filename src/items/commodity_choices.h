#pragma once
// The commodities offered by the commodity multi-select picker (frmSelectItems): the energy
// commodities (component "E") of a region that some scenario declares, with their descriptions
// and commodity types, and the three result lists that OK makes of the picked ones.

#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/database.h"
#include "platform/dao/keyed_collection.h"

namespace items {

struct CommodityChoice {
  std::string name;
  std::string description;  // "" when the item row has none
  std::string type;         // NRG, MAT, DEM, ENV, FIN with the standard sets; "" for none
};

// One row per commodity name, in name order. Set rows of the scenario "BASEBKUP" do not count;
// "TOTAL_COM" and the names of `leaveOut` are never listed. A commodity takes the GroupFlags of
// its BASE set row when BASE declares it, else of its set row of the first scenario by name; its
// description comes from its item row in `region`, or, with an empty region (every region), in
// the first region by name. With a non-empty `commodityType` only commodities of exactly that
// type are listed.
std::vector<CommodityChoice> ReadCommodityChoices(dao::Database& db, std::string_view region,
                                                  const std::vector<std::string>& leaveOut,
                                                  std::string_view commodityType);

// What OK hands back: names, descriptions and types of the picked rows, in the order given, each
// keyed by the commodity's name.
struct PickedCommodities {
  dao::KeyedCollection<std::string> names;
  dao::KeyedCollection<std::string> descriptions;
  dao::KeyedCollection<std::string> types;
};
PickedCommodities CollectPickedCommodities(const std::vector<CommodityChoice>& picked);

}  // namespace items
