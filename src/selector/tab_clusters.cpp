/*
 * Reads a tab's clusters and works out which cluster number the parameters of each carry, normally
 * the entry's own ClusterNo.
 */
#include "selector/tab_clusters.h"

namespace selector {

std::vector<TabCluster> ReadTabClusters(dao::Database& db, const std::string& component) {
  std::vector<TabCluster> clusters;
  dao::Reader rows = db.OpenReader(
      "SELECT ClusterNo, ClusterDescription, ClusterItemPosNum FROM tblCLUSTERS WHERE TabComponent = ? "
      "ORDER BY ClusterNo",
      {dao::Value(component)});
  while (rows.Next()) {
    const std::int16_t number = rows.Get(0).ToInt16();
    // The mapping is for component H alone: its entry 41 gets parameter cluster 31, while a 41 of
    // another component keeps 41.
    const std::optional<std::int16_t> trade = component == "H" ? TradeTabParameterCluster(number) : std::nullopt;
    clusters.push_back(
        {number, rows.Get(1).TextOr(), static_cast<int>(rows.Get(2).LongOr(0)), trade.value_or(number)});
  }
  return clusters;
}

std::optional<std::int16_t> TradeTabParameterCluster(long entry) {
  if (entry == 41) return 31;
  if (entry == 42) return 32;
  return std::nullopt;
}

std::string ClusterEntryText(const TabCluster& cluster) { return "    " + cluster.description; }

}  // namespace selector
