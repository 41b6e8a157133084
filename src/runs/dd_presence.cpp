#include "runs/dd_presence.h"

#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"
#include "runs/dd_indexes.h"

namespace runs {

namespace {

std::string PairKey(std::string_view scenario, std::string_view region) {
  return dao::FoldedKey(scenario) + '\x1f' + dao::FoldedKey(region);
}

// The pairs of a table: each scenario in each region where it has a row (that meets the regional
// condition), and in TRADE where it has a row that meets the trade condition. Each test is one look
// into an index that leads with ScenarioName and Region (`index`, where the planner would rather
// walk a region's rows in the primary key, which costs most for the scenarios without any), so the
// cost follows the number of scenarios and regions, not of rows.
std::string PresenceSql(const std::string& table, const std::string& index, const std::string& regionalCondition,
                        const std::string& tradeCondition) {
  return "SELECT s.ScenarioName, r.Region FROM tblScenarios AS s, tblRegions AS r "
         "WHERE r.Region NOT IN ('-', '_GLOBAL') AND EXISTS (SELECT 1 FROM " +
         table + " AS d " + index + " WHERE d.ScenarioName = s.ScenarioName AND d.Region = r.Region" +
         regionalCondition +
         ") UNION ALL SELECT s.ScenarioName, 'TRADE' FROM tblScenarios AS s WHERE EXISTS (SELECT 1 FROM " + table +
         " AS d WHERE d.ScenarioName = s.ScenarioName AND " + tradeCondition + ")";
}

}  // namespace

DdPresence DdPresence::Load(dao::Database& db) {
  const auto indexedBy = [](const char* table) {
    return "INDEXED BY " + dao::QuoteIdent(std::string(table) + "." + modRunModelUtils::kScenarioRegionIndex);
  };
  const std::string queries[] = {
      PresenceSql("tblSETS", "", "", "d.Region = '_GLOBAL'"),
      PresenceSql("tblTIDDATA", indexedBy("tblTIDDATA"), " AND d.Region2 = '-'", "d.Region <> '-'"),
      PresenceSql("tblTDATA", indexedBy("tblTDATA"), " AND d.Region2 = '-'", "d.Region <> '-'")};
  DdPresence presence;
  for (size_t section = 0; section < presence.pairs_.size(); ++section)
    for (dao::Reader rows = db.OpenReader(queries[section]); rows.Next();)
      presence.pairs_[section].insert(PairKey(rows.GetText(0), rows.GetText(1)));
  return presence;
}

bool DdPresence::Has(DdSection section, std::string_view scenario, std::string_view region) const {
  return pairs_[static_cast<size_t>(section)].contains(PairKey(scenario, region));
}

}  // namespace runs
