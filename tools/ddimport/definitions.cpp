/*
 * Load copies four tables of the template database into plain vectors, a map and a set, then
 * builds indexes by symbol and by component over the vectors. The queries afterwards work on
 * memory alone, and a symbol or component that is not there gives an empty list or 0 instead of an
 * error. The indexes hold pointers into the vectors, so these must not change once Load has built
 * them.
 */
#include "ddimport/definitions.h"

#include <memory>

#include "newdb/dd_reader.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

namespace ddimport {

namespace {

// Both the loading and the lookup build their keys here, so they fold a name in the same way. The
// component is compared as it is written.
std::string FixedItemKey(std::string_view component, std::string_view name) {
  return std::string(component) + ":" + newdb::dd::LabelKey(name);
}

constexpr std::int64_t kStochasticCluster = 81;

// Returned by reference for unknown symbols, so callers can loop over the result without a check.
const std::vector<const ParameterDefinition*> kNoParameters;
const std::vector<const GroupDefinition*> kNoGroups;

}  // namespace

Definitions Definitions::Load(const std::string& templatePath) {
  Definitions d;
  const std::unique_ptr<dao::Database> db = dao::Database::Open(templatePath, dao::OpenMode::ReadOnly);
  {
    // Columns are read by position: 3 to 8 are the components, 9 to 14 their region numbers and 15
    // is Cluster6. A column added in between shifts the numbers used below.
    dao::Reader rows = db->OpenReader(
        "SELECT Parameter, GAMSArgs, TID, Component1, Component2, Component3, Component4, Component5, Component6, "
        "Component1RegionNum, Component2RegionNum, Component3RegionNum, Component4RegionNum, Component5RegionNum, "
        "Component6RegionNum, Cluster6 FROM tblPARAMDATA WHERE GAMSArgs IS NOT NULL ORDER BY Parameter");
    while (rows.Next()) {
      ParameterDefinition p;
      p.parameter = std::string(rows.GetText(0));
      p.args = core::ParseGamsTemplate(rows.GetText(1));
      p.tid = rows.GetLong(2) != 0;
      for (int i = 0; i < 6; ++i) {
        // A null component becomes "X", the mark of an unused position. For i = 2 the component
        // comes from column 5 and its region number from column 11.
        p.components[static_cast<size_t>(i)] = rows.IsNull(3 + i) ? "X" : std::string(rows.GetText(3 + i));
        p.regionNumbers[static_cast<size_t>(i)] = static_cast<int>(rows.GetLong(9 + i));
      }
      p.stochastic = rows.GetLong(15) == kStochasticCluster;
      d.parameters_.push_back(std::move(p));
    }
  }
  {
    // The order by Flag matters: the index by component keeps it, and GroupNames returns its names
    // in it.
    dao::Reader rows =
        db->OpenReader("SELECT Component, \"Group\", Flag, GAMSArgs FROM tblGROUPS ORDER BY Component, Flag");
    while (rows.Next()) {
      // A row without GAMSArgs is kept with an empty template, since GroupNames and FlagOf need it
      // as well.
      d.groups_.push_back({std::string(rows.GetText(0)), std::string(rows.GetText(1)),
                           static_cast<std::int32_t>(rows.GetLong(2)),
                           rows.IsNull(3) ? core::GamsTemplate{} : core::ParseGamsTemplate(rows.GetText(3))});
    }
  }
  {
    // The root of a tree is its node of the smallest FlagsSelected.
    dao::Reader rows = db->OpenReader(
        "SELECT Component, FlagsNext FROM tblCREATEITEM t WHERE FlagsSelected = "
        "(SELECT min(FlagsSelected) FROM tblCREATEITEM u WHERE u.Component = t.Component)");
    while (rows.Next()) d.typeBits_[std::string(rows.GetText(0))] = static_cast<std::int32_t>(rows.GetLong(1));
  }
  {
    dao::Reader rows = db->OpenReader("SELECT Component, Item FROM tblITEMS WHERE Region = '-'");
    while (rows.Next()) d.fixedItems_.insert(FixedItemKey(rows.GetText(0), rows.GetText(1)));
  }
  // Pointers are taken only now that both vectors are full; a push_back could move the elements
  // and leave earlier pointers dangling.
  for (const ParameterDefinition& p : d.parameters_) d.parametersBySymbol_[p.args.symbol].push_back(&p);
  for (const GroupDefinition& g : d.groups_) {
    d.groupsByComponent_[g.component].push_back(&g);
    // Sets without a symbol can be reached by component only.
    if (!g.args.symbol.empty()) d.groupsBySymbol_[g.args.symbol].push_back(&g);
  }
  return d;
}

const std::vector<const ParameterDefinition*>& Definitions::ParametersOf(std::string_view symbol) const {
  const auto it = parametersBySymbol_.find(std::string(symbol));
  return it == parametersBySymbol_.end() ? kNoParameters : it->second;
}

const std::vector<const GroupDefinition*>& Definitions::GroupsOf(std::string_view symbol) const {
  const auto it = groupsBySymbol_.find(std::string(symbol));
  return it == groupsBySymbol_.end() ? kNoGroups : it->second;
}

// With flags 5 and sets of flags 1, 2 and 4, the names of the first and the third are returned.
std::vector<std::string> Definitions::GroupNames(std::string_view component, std::int32_t flags) const {
  std::vector<std::string> names;
  const auto groups = groupsByComponent_.find(std::string(component));
  if (groups == groupsByComponent_.end()) return names;
  for (const GroupDefinition* g : groups->second)  // in flag order
    if ((g->flag & flags) != 0) names.push_back(g->group);
  return names;
}

// Scans all the sets and compares both names exactly, case included.
std::int32_t Definitions::FlagOf(std::string_view component, std::string_view group) const {
  for (const GroupDefinition& g : groups_)
    if (g.component == component && g.group == group) return g.flag;
  return 0;
}

std::int32_t Definitions::TypeBits(std::string_view component) const {
  const auto it = typeBits_.find(std::string(component));
  return it == typeBits_.end() ? 0 : it->second;
}

bool Definitions::IsFixedItem(std::string_view component, std::string_view name) const {
  return fixedItems_.contains(FixedItemKey(component, name));
}

}  // namespace ddimport
