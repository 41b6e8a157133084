/*
 * Builds the queries that find the processes on one side of a commodity and the commodities on one
 * side of each process, for two families of model. The TIMES queries take the side from the
 * parameter's input flag and handle the two ends of a trade link apart; the MARKAL queries join
 * one SELECT per table and let the sign of the value decide. SQL text and parameter list grow
 * together, so values must be pushed in the order of their placeholders. Small readers then turn
 * the rows into a column of processes or into links grouped by process.
 */
#include "diagram/res_data.h"

#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"

namespace diagram {

namespace {

constexpr const char* kDerivedTables[] = {"tblTDataENV_ENTSummaryInputTemp", "tblTDataENV_ENTSummaryOutputTemp"};

std::string Text(const dao::Value& value) { return value.TextOr(); }

// Where a link row names the commodity: a one-region parameter in its Region and Item2; a
// two-region one (a trade link) at its far end, Region2 and Item6, and at its near end, Region and
// Item2.
enum class LinkEnd { OneRegion, Far, NearOfTwoRegions };

// Keeps the order of the query. TechType is selected for the sorting and is not read here.
std::vector<ColumnProcess> ReadColumn(dao::Database& db, const std::string& sql, const dao::Params& params) {
  std::vector<ColumnProcess> processes;
  for (dao::Reader row = db.OpenReader(sql, params); row.Next();)
    processes.push_back({Text(row.Get("Item1")), Text(row.Get("Description"))});
  return processes;
}

// Appends each row to the list of its process, so the query's ORDER BY becomes the order within
// each list. Names that differ only in letter case share one list. The `times` flag picks the far
// item's column and also guards Reg2Item6, which the MARKAL query does not select.
ProcessLinks ReadLinks(dao::Database& db, const std::string& sql, const dao::Params& params, bool times) {
  ProcessLinks links;
  for (dao::Reader row = db.OpenReader(sql, params); row.Next();)
    links[Text(row.Get("TechName"))].push_back({Text(row.Get("Item2")), Text(row.Get(times ? "Item6" : "Item3")),
                                                Text(row.Get("CommType")),
                                                times && row.Get("Reg2Item6").BoolOr(false)});
  return links;
}

// One part of the other family's UNIONs: rows of `table` (read as `alias`) of parameters with the
// TID flag.
struct MarkalPart {
  std::string table;
  std::string alias;
  bool tid = false;
};

// Lists the tables that each get a SELECT of their own. A derived table is added only if it
// exists, since naming a missing one would make the whole UNION fail. Both derived tables can
// share an alias because they never meet in the same SELECT.
std::vector<MarkalPart> MarkalParts(dao::Database& db, const EmissionOptions& options) {
  std::vector<MarkalPart> parts = {{"tblTDATA", "tblTDATA", false}, {"tblTIDDATA", "tblTIDDATA", true}};
  if (options.derivedEmissions)
    for (const char* table : kDerivedTables)
      if (db.TableExists(table)) parts.push_back({table, "ResTemp", false});
  return parts;
}

// The part's table joined to its parameters, and with `withItems` to the items of its processes.
std::string MarkalFrom(const MarkalPart& part, bool withItems) {
  const std::string& a = part.alias;
  std::string join = (a == part.table ? part.table : part.table + " AS " + a) +
                     " INNER JOIN tblINPUT_OUTPUT_PARAMS ON " + a + ".Parameter = tblINPUT_OUTPUT_PARAMS.Parameter";
  // The inner join supplies the description but drops rows whose process has no entry in tblITEMS
  // for that region. ProcessLinksMARKAL goes without it and so keeps such rows.
  if (withItems)
    join = "tblITEMS INNER JOIN (" + join + ") ON (" + a + ".Item1 = tblITEMS.Item AND " + a +
           ".Region = tblITEMS.Region)";
  return "FROM " + join + " ";
}

// The region and scenarios bound, and the side that the sign of the row's value puts it on.
std::string MarkalWhere(const MarkalPart& part, const DataSource& source, bool inputSide, dao::Params& params) {
  const std::string& a = part.alias;
  // A time-independent row has a single Value, while the other tables spread theirs over the
  // period columns, which are summed before the sign is tested.
  const std::string value = part.tid ? "IFNULL(" + a + ".Value, 0)" : BuildPeriodSumExpression(source.periodColumns, a);
  const std::string side = inputSide ? "True" : "False";
  // The region is pushed before BindInList adds the scenarios, as its placeholder comes first in
  // the text.
  params.push_back(dao::Value(source.region));
  std::string sql = "WHERE (tblINPUT_OUTPUT_PARAMS.TID = " + std::string(part.tid ? "True" : "False") + ") AND (" + a +
                    ".Region = ?) AND (" + a + ".ScenarioName IN (" + dao::BindInList(source.scenarios, params) + ")) ";
  // An input parameter with a sum of 5 counts as an input, and with -5 as an output; for an output
  // parameter it is the reverse. A sum of 0 meets neither condition, so the row appears on no
  // side.
  return sql + "AND (((tblINPUT_OUTPUT_PARAMS.InputParameter = " + side + ") AND (" + value + " > 0)) " +
         "OR ((tblINPUT_OUTPUT_PARAMS.InputParameter <> " + side + ") AND (" + value + " < 0))) ";
}

}  // namespace

std::vector<ColumnProcess> CommodityTechnologiesTIMES(dao::Database& db, const DataSource& source, bool inputSide,
                                                      std::string_view commodity) {
  dao::Params params;
  // Writes the SELECT for one kind of link end and pushes its values in step: flag, commodity,
  // region, then scenarios. The chosen region field also serves the join to tblITEMS, so a far-end
  // row takes its description from the process's entry in Region2.
  const auto part = [&](LinkEnd end) {
    const bool farEnd = end == LinkEnd::Far;
    const std::string regionField = farEnd ? "Region2" : "Region";
    const std::string itemField = farEnd ? "Item6" : "Item2";
    // The near end of a two-region link stands on the side opposite to its parameter's.
    params.push_back(dao::Value(end == LinkEnd::NearOfTwoRegions ? !inputSide : inputSide));
    params.push_back(dao::Value(std::string(commodity)));
    params.push_back(dao::Value(source.region));
    return "SELECT DISTINCT tblTIDDATA.Item1 AS Item1, tblITEMS.Description AS Description, "
           "tblINPUT_OUTPUT_PARAMS.TechnologyType AS TechType "
           "FROM tblITEMS INNER JOIN (tblTIDDATA INNER JOIN tblINPUT_OUTPUT_PARAMS "
           "ON tblTIDDATA.Parameter = tblINPUT_OUTPUT_PARAMS.Parameter) "
           "ON (tblTIDDATA.Item1 = tblITEMS.Item AND tblTIDDATA." +
           regionField +
           " = tblITEMS.Region) "
           "WHERE (tblINPUT_OUTPUT_PARAMS.TID = True) AND (tblINPUT_OUTPUT_PARAMS.InputParameter = ?) AND "
           "((Reg2Item6 = " +
           std::string(end == LinkEnd::OneRegion ? "False" : "True") + ") AND (tblTIDDATA." + itemField +
           " = ?) AND (tblTIDDATA." + regionField + " = ?)) AND (tblTIDDATA.ScenarioName IN (" +
           dao::BindInList(source.scenarios, params) + ")) ";
  };
  // Each part is added in a statement of its own because the calls also push parameters. Within
  // one expression their order would be unspecified, and values could land on the wrong
  // placeholders.
  std::string sql = part(LinkEnd::OneRegion);
  sql += "UNION " + part(LinkEnd::Far);
  sql += "UNION " + part(LinkEnd::NearOfTwoRegions) + "ORDER BY TechType DESC, Item1 ASC";
  return ReadColumn(db, sql, params);
}

std::vector<ColumnProcess> CommodityTechnologiesMARKAL(dao::Database& db, const DataSource& source, bool inputSide,
                                                       std::string_view commodity, const EmissionOptions& options) {
  dao::Params params;
  std::string sql;
  for (const MarkalPart& part : MarkalParts(db, options)) {
    // Testing for empty text puts UNION between the parts only. UNION also drops rows that are
    // equal across tables, so a process found in two of them with the same description and type
    // appears once.
    if (!sql.empty()) sql += "UNION ";
    const std::string& a = part.alias;
    sql += "SELECT DISTINCT " + a + ".Item1 AS Item1, tblITEMS.Description AS Description, " +
           "tblINPUT_OUTPUT_PARAMS.TechnologyType AS TechType " + MarkalFrom(part, true) +
           MarkalWhere(part, source, inputSide, params) + "AND ((" + a + ".Item2 = ?) OR (" + a + ".Item3 = ?)) ";
    // Pushed after MarkalWhere has added the region and scenarios, because the two item conditions
    // stand at the end of the SELECT. The commodity is needed twice, once for each placeholder.
    params.push_back(dao::Value(std::string(commodity)));
    params.push_back(dao::Value(std::string(commodity)));
  }
  sql += "ORDER BY TechType DESC, Item1 ASC";
  return ReadColumn(db, sql, params);
}

ProcessLinks ProcessLinksTIMES(dao::Database& db, const DataSource& source, bool inputSide) {
  // These three fill the flag and the two region placeholders, and BindInList then appends the
  // scenarios while the text is built. The region is bound twice because it is compared with
  // Region for one-region rows and with Region2 for trade links.
  dao::Params params{dao::Value(inputSide), dao::Value(source.region), dao::Value(source.region)};
  std::string sql =
      "SELECT DISTINCT tblTIDDATA.Item1 AS TechName, tblTIDDATA.Item2 AS Item2, tblTIDDATA.Item6 AS Item6, "
      "tblINPUT_OUTPUT_PARAMS.CommodityType AS CommType, Reg2Item6 "
      "FROM tblTIDDATA INNER JOIN tblINPUT_OUTPUT_PARAMS ON tblTIDDATA.Parameter = tblINPUT_OUTPUT_PARAMS.Parameter "
      "WHERE (tblINPUT_OUTPUT_PARAMS.TID = True) AND (tblINPUT_OUTPUT_PARAMS.InputParameter = ?) AND "
      "(((Reg2Item6 = False) AND (tblTIDDATA.Region = ?)) OR ((Reg2Item6 = True) AND (tblTIDDATA.Region2 = ?))) "
      "AND (tblTIDDATA.ScenarioName IN (" +
      dao::BindInList(source.scenarios, params) + ")) ";
  // The near end of a two-region link (what a trade process takes from its own region) stands on
  // the side opposite to its parameter's, as the commodity of Item2.
  params.push_back(dao::Value(!inputSide));
  params.push_back(dao::Value(source.region));
  // Take an output parameter's row with Region R1, Item2 A, Region2 R2 and Item6 B. The outputs of
  // R2 get it from the first SELECT with the flag set; the inputs of R1 get it here, since
  // !inputSide matches the output parameter. The constant False marks the second case as an
  // ordinary link.
  sql += "UNION SELECT DISTINCT tblTIDDATA.Item1, tblTIDDATA.Item2, tblTIDDATA.Item6, "
         "tblINPUT_OUTPUT_PARAMS.CommodityType, False "
         "FROM tblTIDDATA INNER JOIN tblINPUT_OUTPUT_PARAMS ON tblTIDDATA.Parameter = tblINPUT_OUTPUT_PARAMS.Parameter "
         "WHERE (tblINPUT_OUTPUT_PARAMS.TID = True) AND (tblINPUT_OUTPUT_PARAMS.InputParameter = ?) AND "
         "(Reg2Item6 = True) AND (tblTIDDATA.Region = ?) AND (tblTIDDATA.ScenarioName IN (" +
         dao::BindInList(source.scenarios, params) + ")) ORDER BY TechName, CommType, Item2, Item6";
  return ReadLinks(db, sql, params, true);
}

ProcessLinks ProcessLinksMARKAL(dao::Database& db, const DataSource& source, bool inputSide,
                                const EmissionOptions& options) {
  dao::Params params;
  std::string sql;
  for (const MarkalPart& part : MarkalParts(db, options)) {
    if (!sql.empty()) sql += "UNION ";
    const std::string& a = part.alias;
    // Commodity and far item are both returned as stored, without choosing between them.
    sql += "SELECT " + a + ".Item1 AS TechName, " + a + ".Item2 AS Item2, " + a + ".Item3 AS Item3, " +
           "tblINPUT_OUTPUT_PARAMS.CommodityType AS CommType " + MarkalFrom(part, false) +
           MarkalWhere(part, source, inputSide, params);
    if (!options.explicitEmissions) sql += "AND (tblINPUT_OUTPUT_PARAMS.Parameter NOT LIKE 'ENV_*') ";
  }
  sql += "ORDER BY TechName, CommType, Item2, Item3";
  return ReadLinks(db, sql, params, false);
}

// Each column gets its own IFNULL, since a single Null would otherwise make the whole sum Null and
// the row would fail both sign tests in MarkalWhere.
std::string BuildPeriodSumExpression(const std::vector<std::string>& periodColumns, std::string_view table) {
  std::string sum;
  for (const std::string& column : periodColumns) {
    if (!sum.empty()) sum += " + ";
    const std::string field = std::string(table) + "." + dao::QuoteIdent(column);
    sum += "IFNULL(" + field + ", 0)";
  }
  // Without period columns the sum is the constant 0, which keeps the SQL valid and matches no row
  // on either side. The brackets keep the sum whole when a comparison is appended.
  return sum.empty() ? "0" : "(" + sum + ")";
}

// Reads the data sets or the case items, whose name columns differ. The inner join leaves out
// items without a membership row, so a lookup must allow for a missing item.
ItemMemberships ReadItemMemberships(dao::Database& db, std::string_view region, bool forData) {
  const std::string sets = forData ? "tblSets" : "tblCasesItems";
  const std::string scenarioField = forData ? "ScenarioName" : "CaseName";
  const std::string sql = "SELECT tblITEMS.Item AS Item, tblITEMS.Component AS Component, " + sets +
                          ".GroupFlags AS GroupFlags FROM tblITEMS INNER JOIN " + sets +
                          " ON (tblITEMS.Region = " + sets + ".Region) AND (tblITEMS.Item = " + sets +
                          ".Item) WHERE tblITEMS.Region = ? ORDER BY " + sets + ".Item, " + sets + "." + scenarioField;
  ItemMemberships memberships;
  for (dao::Reader row = db.OpenReader(sql, {dao::Value(std::string(region))}); row.Next();) {
    const dao::Value flags = row.Get("GroupFlags");
    // An item that is already present is left alone, so the first row in the sort order wins;
    // plain assignment would keep the last. Null flags are stored as 0.
    memberships.try_emplace(Text(row.Get("Item")),
                            ItemMembership{Text(row.Get("Component")), static_cast<std::int32_t>(flags.LongOr(0))});
  }
  return memberships;
}

}  // namespace diagram
