#include "runs/dd_presence.h"

#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"

namespace runs {

namespace {

std::string PairKey(std::string_view scenario, std::string_view region) {
  return dao::FoldedKey(scenario) + '\x1f' + dao::FoldedKey(region);
}

std::string DataPresenceSql(const char* table) {
  const std::string t(table);
  return "SELECT DISTINCT ScenarioName, Region FROM " + t +
         " WHERE Region NOT IN ('-', '_GLOBAL') AND Region2 = '-' "
         "UNION SELECT DISTINCT ScenarioName, 'TRADE' AS Region FROM " +
         t + " WHERE Region NOT IN ('-', '_GLOBAL') OR Region = '_GLOBAL'";
}

}  // namespace

DdPresence DdPresence::Load(dao::Database& db) {
  const std::string queries[] = {
      "SELECT DISTINCT ScenarioName, Region FROM tblSETS WHERE Region NOT IN ('-', '_GLOBAL') "
      "UNION SELECT DISTINCT ScenarioName, 'TRADE' AS Region FROM tblSETS WHERE Region = '_GLOBAL'",
      DataPresenceSql("tblTIDData"), DataPresenceSql("tblTData")};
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
