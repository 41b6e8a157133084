#include "runs/dd_set_members.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/text_helpers.h"

namespace runs {

namespace {

// The components whose sets a section writes.
std::string SetComponentList(bool globalSection, bool timesFamily, bool flexTSLAware) {
  if (timesFamily) return globalSection ? "'C','S'" : "'B','C','E','F','G','H','I','K','L','N','T','W','X'";
  if (globalSection) return "'C','M','I','J','K','N','O','Q'";
  return flexTSLAware ? "'A','B','C','D','E','H','L','M','S','T','X','I','J','O'"
                      : "'A','B','C','D','E','H','L','M','S','T','W','X','I','J','O'";
}

struct ItemOfRegion {
  std::string item;
  dao::Value description;
  std::int32_t groupFlags = 0;
};

// A member of the group of `flag` when the set word holds the flag's bit, as the bit test
// MOD(IDIV(GroupFlags, Flag), 2) = 1 reads it.
bool HoldsFlag(std::int32_t groupFlags, std::int32_t flag) {
  return flag != 0 && (static_cast<std::int64_t>(groupFlags) / flag) % 2 == 1;
}

}  // namespace

bool ForEachSetMember(dao::Database& db, std::string_view scenario, std::string_view sectionRegion, bool timesFamily,
                      bool flexTSLAware, const std::function<bool(const SetMemberRow&)>& add) {
  const std::string components = SetComponentList(sectionRegion == "_GLOBAL", timesFamily, flexTSLAware);
  // The groups are matched with the items' set words here: a join of the three tables tests every
  // group of an item's component once per item.
  std::map<std::string, std::vector<ItemOfRegion>> itemsByComponent;  // upper case
  for (dao::Reader rows = db.OpenReader(
           "SELECT tblITEMS.Component, tblITEMS.Item, tblITEMS.Description, tblSETS.GroupFlags "
           "FROM tblITEMS INNER JOIN tblSETS ON (tblITEMS.Item = tblSETS.Item) AND (tblITEMS.Region = tblSETS.Region) "
           "WHERE (tblSETS.ScenarioName = ?) AND (tblSETS.Region = ?) AND (tblITEMS.Component IN (" + components +
               ")) ORDER BY tblITEMS.Item",
           {std::string(scenario), std::string(sectionRegion)});
       rows.Next();)
    itemsByComponent[modUtilities::UpperCase(rows.Get(0).ToText())].push_back(
        {rows.Get(1).ToText(), rows.Get(2), rows.Get(3).ToInt32()});
  SetMemberRow row;
  for (dao::Reader groups = db.OpenReader(std::string("SELECT Component, Flag, [Group], GAMSArgs, ") +
                                          (timesFamily ? "RegionInDD" : "0") +
                                          " FROM tblGROUPS WHERE (Component IN (" + components +
                                          ")) AND (GAMSArgs Is Not Null) ORDER BY Component, Flag, [Group]");
       groups.Next();) {
    row.component = groups.Get(0).ToText();
    const auto items = itemsByComponent.find(modUtilities::UpperCase(row.component));
    if (items == itemsByComponent.end()) continue;
    row.flag = groups.Get(1).ToInt32();
    row.group = groups.Get(2).ToText();
    row.gamsArgs = groups.Get(3).ToText();
    row.regionInDD = groups.Get(4).BoolOr(false);
    for (const ItemOfRegion& item : items->second) {
      if (!HoldsFlag(item.groupFlags, row.flag)) continue;
      row.item = item.item;
      row.description = item.description;
      row.groupFlags = item.groupFlags;
      if (!add(row)) return false;
    }
  }
  return true;
}

}  // namespace runs
