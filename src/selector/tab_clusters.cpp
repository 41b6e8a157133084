#include "selector/tab_clusters.h"

#include "core/program_state.h"

namespace selector {

std::vector<TabCluster> ReadTabClusters(dao::Database& db, const std::string& component) {
  std::vector<TabCluster> clusters;
  dao::Reader rows = db.OpenReader(
      "SELECT ClusterNo, ClusterDescription FROM tblCLUSTERS WHERE TabComponent = ? ORDER BY ClusterNo",
      {dao::Value(component)});
  while (rows.Next()) clusters.push_back({rows.Get(0).ToInt16(), rows.Get(1).TextOr()});
  return clusters;
}

std::string ClusterEntryText(const TabCluster& cluster) { return "    " + cluster.description; }

std::string BuildClusterColumnTest(const std::string& prefix, bool nonZero) {
  if (core::IsTimesFamily()) return "True ";
  const char* column = core::State().Flags.BiTradeTabAware ? "Cluster6" : "Cluster5";
  return "(" + prefix + column + (nonZero ? " <> 0) " : " = 0) ");
}

}  // namespace selector
