#include "selector/tab_clusters.h"

namespace selector {

std::vector<TabCluster> ReadTabClusters(dao::Database& db, const std::string& component) {
  std::vector<TabCluster> clusters;
  dao::Reader rows = db.OpenReader(
      "SELECT ClusterNo, ClusterDescription, ClusterItemPosNum FROM tblCLUSTERS WHERE TabComponent = ? "
      "ORDER BY ClusterNo",
      {dao::Value(component)});
  while (rows.Next())
    clusters.push_back({rows.Get(0).ToInt16(), rows.Get(1).TextOr(), static_cast<int>(rows.Get(2).LongOr(0))});
  return clusters;
}

std::string ClusterEntryText(const TabCluster& cluster) { return "    " + cluster.description; }

}  // namespace selector
