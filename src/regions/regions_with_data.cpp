/*
 * Each query is kept as SQL text together with its positional parameters, so that queries can be
 * run alone or chained into one. The report reads the database four times: once for the chained
 * query and once for each part. Every query text ends in a space, because "UNION " or an ORDER BY
 * clause is put straight after it.
 */
#include "regions/regions_with_data.h"

#include <vector>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modMultiRegion {

namespace {

struct Query {
  std::string sql;
  dao::Params params;

  // Text and parameters must grow together: the nth "?" of the joined text takes the nth
  // parameter.
  Query& operator+=(const Query& other) {
    sql += other.sql;
    params.insert(params.end(), other.params.begin(), other.params.end());
    return *this;
  }
};

Query ItemsQuery(std::string_view scenario) {
  // An item that also has a row under region '-' is left out, so a region holding only such items
  // is not listed. The name is written into the text here, so this form binds nothing.
  if (scenario == "BASE")
    return {"SELECT DISTINCT Region AS EitherRegion FROM tblSets WHERE ScenarioName = 'BASE' AND Region <> '-' "
            "AND Item NOT IN (SELECT DISTINCT Item FROM tblSets WHERE Region = '-' AND ScenarioName = 'BASE') ",
            {}};
  return {"SELECT DISTINCT Region AS EitherRegion FROM tblSets WHERE ScenarioName = ? AND Region <> '-' ",
          {scenario}};
}

// The regions and second regions of a data table's rows of the scenario.
Query DataQuery(std::string_view table, std::string_view scenario) {
  const std::string from = " FROM " + std::string(table) + " WHERE ScenarioName = ? AND ";
  // Each SELECT has its own "?", so the scenario is bound twice. UNION drops duplicates: a region
  // found in both columns is listed once.
  return {"SELECT DISTINCT Region AS EitherRegion" + from + "Region <> '-' UNION SELECT DISTINCT Region2 AS EitherRegion" +
              from + "Region2 <> '-' ",
          {scenario, scenario}};
}

// " R1 R2 ..." for the query's regions, " (none)" for none.
std::string RegionList(dao::Database& db, const Query& query, std::string_view orderBy) {
  std::string list;
  for (auto row = db.OpenReader(query.sql + std::string(orderBy), query.params); row.Next();)
    list += " " + row.Get(0).TextOr("");
  return list.empty() ? " (none)" : list;
}

}  // namespace

std::string RegionsWithDataInScenarioText(dao::Database& db, std::string_view scenario) {
  const Query items = ItemsQuery(scenario);
  const Query timeSeries = DataQuery("tblTData", scenario);
  const Query timeIndependent = DataQuery("tblTIDData", scenario);
  // SQLite takes no parentheses around the members of a compound select; UNION is associative, so
  // the plain chain gives the same rows.
  Query all = items;
  // The chain binds five parameters, 1 + 2 + 2, or four for BASE.
  all += Query{"UNION ", {}};
  all += timeSeries;
  all += Query{"UNION ", {}};
  all += timeIndependent;

  const std::vector<std::string> lines = {
      "Scenario " + std::string(scenario) + " contains:",
      "",
      "Data for region(s): " + RegionList(db, all, "ORDER BY EitherRegion"),
      "",
      "",
      "DETAILS:",
      "",
      "Item data for region(s): " + RegionList(db, items, "ORDER BY Region"),
      "",
      "TS data for region(s): " + RegionList(db, timeSeries, "ORDER BY EitherRegion"),
      "",
      "TID data for region(s): " + RegionList(db, timeIndependent, "ORDER BY EitherRegion"),
      "",
  };
  std::string text;
  // The last line is empty, so the text ends with CR LF.
  for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
  return text;
}

void ShowRegionsWithDataInScenario(ui::Prompt& prompt, dao::Database& db, std::string_view scenario) {
  prompt.Say(RegionsWithDataInScenarioText(db, scenario), ui::Buttons::OK, ui::Icon::Information,
             "Regions with data in scenario " + std::string(scenario));
}

}  // namespace modMultiRegion
