/*
 * Reads the energy commodities joined with their set rows and folds the rows of one name, which
 * the query's order puts next to each other, into a single choice. While the rows pass, the
 * winning set row so far is kept; once the name changes or the rows end, the type is derived from
 * its flags and the type filter applied. The picked choices are later split into lists keyed by
 * name.
 */
#include "items/commodity_choices.h"

#include <optional>

#include "database/model_family.h"
#include "platform/dao/nocase.h"
#include "platform/dao/sql_text.h"

namespace items {

namespace {

// The set row whose GroupFlags stand for the commodity: BASE's, else the first scenario's by name.
struct FlagsRow {
  std::string scenario;
  std::int32_t groupFlags = 0;
  bool IsBase() const { return dao::EqualsNoCase(scenario, "BASE"); }
  // Of HIGH, BASE and ALT, BASE wins; without BASE, ALT does. Equal names do not beat each other,
  // so when one scenario declares the commodity in two regions the row read first stays.
  bool Beats(const FlagsRow& other) const {
    if (IsBase() != other.IsBase()) return IsBase();
    return dao::CompareNoCase(scenario, other.scenario) < 0;
  }
};

}  // namespace

std::vector<CommodityChoice> ReadCommodityChoices(dao::Database& db, std::string_view region,
                                                  const std::vector<std::string>& leaveOut,
                                                  std::string_view commodityType) {
  dao::Params params;
  std::string sql =
      "SELECT tblITEMS.Item AS Item, tblITEMS.Description AS Description, tblSETS.ScenarioName AS ScenarioName, "
      "tblSETS.GroupFlags AS GroupFlags "
      "FROM tblITEMS INNER JOIN tblSETS ON (tblITEMS.Region = tblSETS.Region) AND (tblITEMS.Item = tblSETS.Item) "
      "WHERE (tblITEMS.Component = 'E') ";
  if (!region.empty()) {
    sql += "AND (tblITEMS.Region = ?) ";
    params.emplace_back(region);
  }
  // The parameters must follow the order of the question marks: the region, if any, has been added
  // before the names bound here.
  sql += "AND (tblITEMS.Item <> 'TOTAL_COM') AND (tblITEMS.Item NOT IN (" + dao::BindInList(leaveOut, params) +
         ")) AND (tblSETS.ScenarioName <> 'BASEBKUP') ORDER BY tblITEMS.Item, tblITEMS.Region";

  dao::Recordset typeGroups = db.OpenSnapshot(modMARKAL_TIMES::GetCommodityTypeGroupsSql());
  std::vector<CommodityChoice> choices;
  std::optional<CommodityChoice> current;
  FlagsRow flags;
  // Does nothing before the first row. It has to run once more after the loop, because no further
  // name follows to close the last one.
  const auto finish = [&] {
    if (!current) return;
    current->type = modMARKAL_TIMES::GetCommodityTypeFromGroupFlags(flags.groupFlags, typeGroups);
    if (commodityType.empty() || current->type == commodityType) choices.push_back(std::move(*current));
    current.reset();
  };
  dao::Reader rows = db.OpenReader(sql, params);
  while (rows.Next()) {
    const std::string name = rows.Get("Item").ToText();
    const FlagsRow row{rows.Get("ScenarioName").ToText(), rows.Get("GroupFlags").ToInt32()};
    if (current && dao::EqualsNoCase(current->name, name)) {
      if (row.Beats(flags)) flags = row;
      continue;
    }
    finish();
    // The first row of a name stands in its first region by name: its description is the one shown.
    current = CommodityChoice{name, rows.Get("Description").TextOr(), ""};
    flags = row;
  }
  finish();
  return choices;
}

PickedCommodities CollectPickedCommodities(const std::vector<CommodityChoice>& picked) {
  PickedCommodities result;
  for (const CommodityChoice& choice : picked) {
    result.names.Add(choice.name, choice.name);
    result.descriptions.Add(choice.name, choice.description);
    result.types.Add(choice.name, choice.type);
  }
  return result;
}

}  // namespace items
