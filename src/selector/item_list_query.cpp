/*
 * Composes the SQL for item lists and their marks, choosing the form by the kind of tab that
 * TabKindOf derives from the component letter. ItemListQuery hands over to one of three list
 * builders, while ItemDataQuery and MarksPassQuery each join two halves, one per data table, with
 * UNION. SqlWriter gathers text and bound names together, so the order in which pieces are written
 * is also the order of the parameters.
 */
#include "selector/item_list_query.h"

#include <cmath>

#include "database/filter_criterion.h"
#include "selector/data_modes.h"

namespace selector {

namespace {

// This is bit 18 of GroupFlags. The trade list divides by it and tests the remainder by 2, so an
// item without the bit is left out whatever the combo entry asks for.
constexpr std::int32_t kInterRegionalExchangeBit = 262144;

// SQL text written in order, each IN list's names bound as their marks are written.
class SqlWriter {
 public:
  SqlWriter& operator<<(const std::string& text) {
    query_.text += text;
    return *this;
  }
  // `before`, then "IN (?, ?)"; an empty list matches nothing.
  SqlWriter& In(const std::string& before, const std::vector<std::string>& names) {
    // The marks are positional, so a list must be written at the place where it stands in the
    // statement; binding it earlier or later would pair names with the wrong marks.
    query_.text += before + "IN (" + dao::BindInList(names, query_.params) + ")";
    return *this;
  }
  // Moves the query out, so this must be the last call on a writer.
  dao::BoundSql Done() { return std::move(query_); }

 private:
  dao::BoundSql query_;
};

std::string FlagsTest(std::int32_t flags, bool leadWithAnd) {
  return modUtilities::BuildGroupFlagsBitTest(flags, leadWithAnd);
}

// Every "GroupFlags" of the text written `table`.GroupFlags.
std::string QualifyGroupFlags(const std::string& test, const std::string& table) {
  std::string out;
  const std::string word = "GroupFlags";
  size_t from = 0;
  // The search runs over the input and the result is built apart, so an inserted name is not
  // scanned again. The input must hold the bare column: "x.GroupFlags" would come out as
  // "x.tblSETS.GroupFlags".
  for (size_t at = test.find(word); at != std::string::npos; at = test.find(word, from)) {
    out += test.substr(from, at - from) + table + "." + word;
    from = at + word.size();
  }
  return out + test.substr(from);
}

dao::BoundSql ParameterListQuery(const ItemListInputs& in) {
  const bool results = in.dataMode == kResults;
  std::string sql = "SELECT Parameter AS Item, Description, GroupFlags, TID, Decimals, [Default], Compulsory ";
  if (!results) sql += ", IEOptCodeDefault ";
  // Completes the name to tblPARAMRESULTS or tblPARAMDATA. IEOptCodeDefault is asked of the latter
  // only, and regions and scenarios play no part in this list.
  sql += std::string("FROM tblPARAM") + (results ? "RESULTS" : "DATA");
  const std::string test = FlagsTest(in.flags, false);
  // The flag test is the sole condition here, so it is built without a leading AND, and an empty
  // test drops the WHERE altogether.
  if (!test.empty()) sql += " WHERE " + test;
  sql += " ORDER BY Parameter;";
  return {sql, {}};
}

dao::BoundSql TradeListQuery(const ItemListInputs& in) {
  SqlWriter sql;
  const bool results = in.dataMode == kResults;
  const std::string table = results ? "tblCasesItems" : "tblSETS";
  // DISTINCT is needed because the region is not selected: an item found in three of the chosen
  // regions under one scenario would otherwise come three times.
  sql << "SELECT DISTINCT tblITEMS.Item, Description, GroupFlags, " << (results ? "CaseName" : "ScenarioName")
      << ", IsLibraryTechnology FROM tblITEMS INNER JOIN " << table << " ON (tblITEMS.Item = " << table
      << ".Item AND tblITEMS.Region = " << table << ".Region) WHERE (Component='T') AND ((GroupFlags / "
      << std::to_string(kInterRegionalExchangeBit) << ") % 2 = 1) AND ";
  sql.In("tblITEMS.Region ", in.regions) << " " << FlagsTest(in.flags, true) << " ";
  if (results) return (sql << "ORDER BY tblITEMS.Item, CaseName;").Done();
  if (in.itemsDisplayOption == kBaseItems)
    sql << "AND ScenarioName = 'BASE' ";
  else
    sql.In("AND ScenarioName ", in.scenarios) << " ";
  return (sql << "ORDER BY tblITEMS.Item, tblSETS.ScenarioName;").Done();
}

dao::BoundSql ComponentListQuery(const ItemListInputs& in, bool global) {
  SqlWriter sql;
  const bool results = in.dataMode == kResults;
  const std::string table = results ? "tblCasesItems" : "tblSETS";
  const std::string descriptions = global ? "tblREGIONS" : "tblITEMS";
  sql << "SELECT tblITEMS.Item, tblITEMS.Region, " << descriptions << ".Description, " << table << ".GroupFlags, "
      << (results ? "" : "ScenarioName, ") << "IsLibraryTechnology FROM (tblITEMS INNER JOIN " << table
      << " ON (tblITEMS.Item = " << table << ".Item AND tblITEMS.Region = " << table << ".Region)) ";
  if (global) sql << "INNER JOIN tblREGIONS ON (tblITEMS.Region = tblREGIONS.Region) ";
  sql << "WHERE " << BuildComponentAndGroupWhere(in.component, in.flags, !results) << "AND ";
  sql.In("tblITEMS.Region ", in.regions) << " ";
  // The scenario or case is the last sort key in both orders, which keeps the rows of one
  // item-region together. ReadItemListRows depends on that when it folds them into one.
  const std::string scenarioOrCase = results ? "CaseName" : "tblSETS.ScenarioName";
  if (results)
    sql.In("AND CaseName ", in.cases) << " ";
  else if (in.itemsDisplayOption == kBaseItems)
    sql << "AND tblSETS.ScenarioName = 'BASE' ";
  else
    sql.In("AND tblSETS.ScenarioName ", in.scenarios) << " ";
  sql << (in.sortByRegion ? "ORDER BY tblITEMS.Region, tblITEMS.Item, " : "ORDER BY tblITEMS.Item, tblITEMS.Region, ")
      << scenarioOrCase << ";";
  return sql.Done();
}

// The start of one half of a data query: `select` over a data table joined to the parameter
// definitions, up to its WHERE.
void DataHalf(SqlWriter& sql, const std::string& select, const std::string& dataTable) {
  sql << select << " FROM " << dataTable << " INNER JOIN tblPARAMDATA ON " << dataTable
      << ".Parameter = tblPARAMDATA.Parameter WHERE ";
}

}  // namespace

TabKind TabKindOf(const std::string& component) {
  if (component == "P" || component == "R") return TabKind::Parameter;
  if (component == "G") return TabKind::Global;
  if (component == "H") return TabKind::Trade;
  return TabKind::Ordinary;
}

std::vector<std::string> NonBaseScenarios(const std::vector<std::string>& scenarios) {
  std::vector<std::string> nonBase;
  for (const std::string& scenario : scenarios)
    if (scenario != "BASE") nonBase.push_back(scenario);
  return nonBase;
}

std::string BuildComponentAndGroupWhere(const std::string& component, std::int32_t flags, bool scenarioForm) {
  if (component == "D" && flags == 1)
    return "(((tblITEMS.Component = 'D') OR (tblITEMS.Component = 'E')) AND ((GroupFlags / 1) % 2 = 1)) ";
  if (component == "D" && flags > 4) {
    // Flag word 16 becomes 2 and 8 becomes 1; the halves 12 / 8 = 1.5 and 20 / 8 = 2.5 both become
    // 2 in the default rounding mode. Words 2 to 4 do not come here and are tested as they stand
    // on component "D" below.
    const auto energyFlags = static_cast<std::int32_t>(std::nearbyint(flags / 8.0));
    return "((tblITEMS.Component='E') " + FlagsTest(energyFlags, true) + ") ";
  }
  std::string test = FlagsTest(flags, true);
  // The Global list joins tblREGIONS as a third table, so the column is tied to the table from
  // which that list also selects GroupFlags. The form passed must match the table joined, or the
  // statement names a table it does not contain.
  if (component == "G") test = QualifyGroupFlags(test, scenarioForm ? "tblSETS" : "tblCasesItems");
  return "((tblITEMS.Component='" + component + "') " + test + ") ";
}

dao::BoundSql ItemListQuery(const ItemListInputs& inputs) {
  switch (TabKindOf(inputs.component)) {
    case TabKind::Parameter:
      return ParameterListQuery(inputs);
    case TabKind::Trade:
      return TradeListQuery(inputs);
    case TabKind::Global:
      return ComponentListQuery(inputs, true);
    case TabKind::Ordinary:
      break;
  }
  return ComponentListQuery(inputs, false);
}

std::optional<bool> SortByRegionForColumn(TabKind kind, bool biTradeTabAware, int column) {
  if (kind == TabKind::Global || kind == TabKind::Parameter) return std::nullopt;
  if (kind == TabKind::Trade && !biTradeTabAware) return std::nullopt;
  if (column == 1) return false;
  if (column == (kind == TabKind::Trade ? 3 : 2)) return true;
  return std::nullopt;
}

bool MarksComputed(const ItemListInputs& inputs) {
  if (inputs.dataMode == kResults) return false;
  // With library region tables, marks are worked out only for "Items: Modified", where Shown needs
  // them to decide which rows appear at all.
  if (inputs.libraryRegionTables && inputs.itemsDisplayOption != kModifiedItems) return false;
  return !(TabKindOf(inputs.component) == TabKind::Trade && inputs.biTradeTabAware);
}

std::optional<dao::BoundSql> ItemDataQuery(const ItemListInputs& inputs) {
  const TabKind kind = TabKindOf(inputs.component);
  if (kind == TabKind::Trade) return std::nullopt;
  std::string select;
  std::string itemTest;
  if (kind == TabKind::Parameter) {
    select = "SELECT tblPARAMDATA.Parameter AS Item";
  } else if (kind == TabKind::Global) {
    select = "SELECT '_' AS Item, Region";
    // Admits only rows whose index column holds '_', the same constant that the select returns as
    // Item.
    itemTest = "AND Item" + inputs.clusterItemPos + " = '_' ";
  } else {
    select = "SELECT Item" + inputs.clusterItemPos + " AS Item, Region";
  }
  // "TRUE AND " keeps the shape of the condition on the Global tab, which has no cluster test; the
  // parameter tabs skip this piece entirely.
  const std::string cluster = kind == TabKind::Ordinary ? "(tblPARAMDATA.Cluster6 <> 41) AND " : "TRUE AND ";
  SqlWriter sql;
  for (const char* table : {"tblTIDDATA", "tblTDATA"}) {
    if (table != std::string("tblTIDDATA")) sql << "UNION ";
    DataHalf(sql, select, table);
    if (kind != TabKind::Parameter) sql << cluster;
    // With only BASE selected this list is empty and matches nothing, so the query gives no rows.
    // Each half binds its own scenarios and regions, so both lists appear twice among the
    // parameters.
    sql.In("ScenarioName ", NonBaseScenarios(inputs.scenarios)) << " ";
    sql.In("AND Region ", inputs.regions) << " " << itemTest;
  }
  return sql.Done();
}

dao::BoundSql MarksPassQuery(TabKind kind, const std::string& clusterItemPos, const std::string& clusterTest,
                             const std::vector<std::string>& keys, const std::vector<std::string>& nonBaseScenarios) {
  SqlWriter sql;
  // With position "2" this reads Item2 || '!' || Region, giving keys such as "A!R1". The keys
  // passed in must be joined the same way, though letter case may differ because the comparison
  // below is NOCASE.
  const std::string key = "Item" + clusterItemPos + " || '!' || Region";
  for (const std::string table : {"tblTDATA", "tblTIDDATA"}) {
    if (table != "tblTDATA") sql << "UNION ";
    // Parameters are matched on the data table alone. The other two kinds go through DataHalf,
    // because their cluster conditions need the join to tblPARAMDATA.
    if (kind == TabKind::Parameter) {
      sql << "SELECT Parameter AS Item FROM " << table << " WHERE ";
      sql.In("(Parameter ", keys) << ") AND ";
    } else if (kind == TabKind::Trade) {
      DataHalf(sql, "SELECT Region AS Item", table);
      sql.In("(Cluster5 <> 0) AND (ScenarioName ", nonBaseScenarios) << ") AND ";
      sql.In("(Region ", keys) << ") ";
      // The trade half has already written its scenario condition, ahead of the keys, so it must
      // skip the shared one after the branches.
      continue;
    } else {
      DataHalf(sql, "SELECT " + key + " AS Item", table);
      sql << clusterTest;
      sql.In("AND (" + key + " COLLATE NOCASE ", keys) << ") AND ";
    }
    sql.In("(ScenarioName ", nonBaseScenarios) << ") ";
  }
  return sql.Done();
}

}  // namespace selector
