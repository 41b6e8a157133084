/*
 * Reads what the generator needs to know about a model database into one plain value, then answers
 * questions from it without going back to the database. Read fills the lists and lookups table by
 * table, bridging columns that some databases lack. SetList and CarrierUnitRows are const lookups
 * over the set names and unit defaults, so they give useful answers only on facts that Read has
 * filled.
 */
#include "scengen/model_facts.h"

#include <algorithm>
#include <cctype>

#include "core/text_helpers.h"

namespace scengen {

namespace {

// True for a T or t followed by exactly four digits, so T2010 passes while TID and T20105 do not.
bool IsYearColumn(const std::string& name) {
  return name.size() == 5 && (name[0] == 'T' || name[0] == 't') &&
         std::all_of(name.begin() + 1, name.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

// Queries that fill lists are sorted, so the same database gives the same order and a seed picks
// the same entries. Those without ORDER BY fill keyed lookups, where row order matters only if a
// key repeats.
ModelFacts ModelFacts::Read(dao::Database& db) {
  ModelFacts facts;
  // Years keep the column order of the table: T2010 adds 2010.
  for (const dao::FieldDef& field : db.GetTableDef("tblTDATA").fields)
    if (IsYearColumn(field.name)) facts.Years.push_back(std::stoi(field.name.substr(1)));
  facts.HasIECodes = db.TableExists("tblInterExtrapolateOptions") && db.FieldExists("tblTDATA", "IEOptCode");
  facts.ItemNameWidth = db.FieldSize("tblITEMS", "Item");

  for (auto row = db.OpenReader("SELECT Region, Description, Component, GroupFlags FROM tblRegions WHERE Region NOT "
                                "IN ('-', '_LIBRARY') ORDER BY Region");
       row.Next();) {
    RegionFacts region{row.Get(0).TextOr(), row.Get(1).TextOr(), row.Get(2).TextOr(),
                       static_cast<std::int32_t>(row.Get(3).LongOr())};
    (region.Name == "_GLOBAL" ? facts.GlobalRegion : facts.Regions).push_back(std::move(region));
  }

  // Without a NewGroup column the old name is selected twice, so column 3 exists and both layouts
  // get the same name. A repeated component and flag keeps the last row read.
  const bool newGroup = db.FieldExists("tblGROUPS", "NewGroup");
  for (auto row = db.OpenReader(std::string("SELECT Component, [Group], Flag, ") +
                                (newGroup ? "NewGroup" : "[Group]") + " FROM tblGROUPS");
       row.Next();)
    facts.SetNames[{row.Get(0).TextOr(), static_cast<std::int32_t>(row.Get(2).LongOr())}] = {
        modUtilities::TrimBlanks(row.Get(1).TextOr()), modUtilities::TrimBlanks(row.Get(3).TextOr())};

  // A row with FlagsNext = 0 has no further step in the set tree, so its FlagsSelected is a
  // complete leaf.
  for (auto row = db.OpenReader("SELECT Component, FlagsSelected, FlagsNext2, FlagsNext3 FROM tblCREATEITEM "
                                "WHERE FlagsNext = 0 ORDER BY Component, FlagsSelected");
       row.Next();)
    facts.Leaves[row.Get(0).TextOr()].push_back({static_cast<std::int32_t>(row.Get(1).LongOr()),
                                                 static_cast<std::int32_t>(row.Get(2).LongOr()),
                                                 static_cast<std::int32_t>(row.Get(3).LongOr())});

  for (auto row = db.OpenReader("SELECT UnitComponent, UnitID FROM tblUNITGROUPS ORDER BY UnitComponent, UnitID");
       row.Next();)
    facts.UnitsOf[row.Get(0).TextOr()].push_back(row.Get(1).TextOr());
  for (auto row = db.OpenReader("SELECT Component, GroupFlags, UnitComponent FROM tblUNITDEFAULTS"); row.Next();)
    facts.UnitDefaults.emplace(row.Get(0).TextOr(), static_cast<std::int32_t>(row.Get(1).LongOr()),
                               row.Get(2).TextOr());

  std::string columns = "Parameter, TID";
  for (int n = 1; n <= 6; ++n) {
    const std::string k = std::to_string(n);
    columns += ", Component" + k + ", Component" + k + "RegionNum, GroupFlags" + k + ", GroupFlagsExcl" + k;
  }
  // A missing column is replaced by a constant, which keeps the positions read below valid.
  columns += db.FieldExists("tblPARAMDATA", "IsGlobalParam") ? ", IsGlobalParam" : ", 0";
  columns += db.FieldExists("tblPARAMDATA", "INOUT") ? ", INOUT" : ", NULL";
  for (auto row = db.OpenReader("SELECT " + columns + " FROM tblPARAMDATA WHERE GroupFlags <> 0 ORDER BY Parameter");
       row.Next();) {
    Parameter parameter;
    parameter.Name = row.Get(0).TextOr();
    parameter.TID = row.Get(1).LongOr() != 0;
    // Each component takes four columns after Parameter and TID: n = 0 reads 2 to 5 and n = 5
    // reads 22 to 25, leaving 26 and 27 for the last two. A change to the column list must change
    // these offsets too.
    for (int n = 0; n < 6; ++n) {
      parameter.Components.push_back(row.Get(2 + 4 * n).TextOr("X"));
      parameter.RegionNumbers.push_back(static_cast<int>(row.Get(3 + 4 * n).LongOr()));
      parameter.Required.push_back(static_cast<std::int32_t>(row.Get(4 + 4 * n).LongOr()));
      parameter.Excluded.push_back(static_cast<std::int32_t>(row.Get(5 + 4 * n).LongOr()));
    }
    parameter.Global = row.Get(26).BoolOr();
    parameter.InOut = row.Get(27).TextOr();
    facts.Parameters.push_back(std::move(parameter));
  }

  // The inner join drops items that have no BASE set row, since their set flags would be unknown.
  for (auto row = db.OpenReader("SELECT i.Region, i.Component, i.Item, s.GroupFlags FROM tblITEMS AS i INNER JOIN "
                                "tblSETS AS s ON s.Region = i.Region AND s.Item = i.Item WHERE i.Region IN ('-', "
                                "'_GLOBAL') AND s.ScenarioName = 'BASE' ORDER BY i.Component, i.Item");
       row.Next();)
    (row.Get(0).TextOr() == "-" ? facts.SharedItems : facts.GlobalItems)
        .push_back({row.Get(1).TextOr(), row.Get(2).TextOr(), static_cast<std::int32_t>(row.Get(3).LongOr())});
  // Names from all regions, upper-cased so that a comparison can ignore case.
  for (auto row = db.OpenReader("SELECT DISTINCT upper(Item) FROM tblITEMS ORDER BY 1"); row.Next();)
    facts.ExistingItems.push_back(row.Get(0).TextOr());
  for (const char* table : {"tblTDATA", "tblTIDDATA"})
    for (auto row = db.OpenReader(std::string("SELECT Region, Region2, Parameter, Item1, Item2, Item3, Item4, Item5, "
                                              "Item6 FROM ") + table + " WHERE Region = '_GLOBAL'");
         row.Next();) {
      // The key is the region, then Region2, the parameter and six items in upper case, joined by
      // tabs. A lookup must build it the same way; empty fields still add their tab.
      std::string key = row.Get(0).TextOr();
      for (int c = 1; c <= 8; ++c) key += "\t" + modUtilities::UpperCase(row.Get(c).TextOr());
      facts.GlobalDataKeys.insert(key);
    }
  return facts;
}

// Names come in ascending bit order: flags 5 gives the name of flag 1, then that of flag 4. Flags
// without a name for the component are left out, so the list can be empty.
std::string ModelFacts::SetList(const std::string& component, std::int32_t flags, bool newNames,
                                char separator) const {
  std::string list;
  // Stops at bit 30, as bit 31 is the sign of the 32-bit value.
  for (int bit = 0; bit < 31; ++bit) {
    const std::int32_t flag = std::int32_t{1} << bit;
    if ((flags & flag) == 0) continue;
    const auto found = SetNames.find({component, flag});
    if (found == SetNames.end()) continue;
    if (!list.empty()) list += separator;
    list += newNames ? found->second.second : found->second.first;
  }
  return list;
}

// Gives 2 when the commodity's carrier set has defaults for both TACT and TCAP, and 0 when either
// is missing or it belongs to neither carrier.
int ModelFacts::CarrierUnitRows(std::int32_t commodityFlags) const {
  for (const char* carrier : {"ELC", "LTH"})
    for (const auto& [key, names] : SetNames) {
      // Carriers are matched by the old set name. ELC is tried first, and the first match decides,
      // so a commodity in both sets never reaches LTH.
      if (key.first != "E" || names.first != carrier || (commodityFlags & key.second) == 0) continue;
      // Looks up the set's own flag, not the commodity's flags, which may hold further bits.
      return UnitDefaults.contains({"E", key.second, "TACT"}) && UnitDefaults.contains({"E", key.second, "TCAP"}) ? 2
                                                                                                                  : 0;
    }
  return 0;
}

}  // namespace scengen
