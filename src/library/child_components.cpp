/*
 * Groups the clusters of a component's tab by the index column that holds the component's items,
 * and turns such a group into an SQL condition.
 */
#include "library/child_components.h"

#include <algorithm>

#include "selector/tab_clusters.h"

namespace library {

std::vector<ChildParameterColumn> ChildParameterColumnsOf(dao::Database& db, const std::string& component) {
  std::vector<ChildParameterColumn> columns;
  for (const selector::TabCluster& cluster : selector::ReadTabClusters(db, component)) {
    // A position gets its column at its first cluster, so no column is made with an empty cluster
    // list.
    const auto at = std::find_if(columns.begin(), columns.end(), [&](const ChildParameterColumn& column) {
      return column.itemPosition == cluster.itemPosition;
    });
    if (at != columns.end())
      at->clusters.push_back(cluster.number);
    else
      columns.push_back({cluster.itemPosition, {cluster.number}});
  }
  return columns;
}

std::string ClusterCondition(const ChildParameterColumn& column) {
  std::string list;
  // Clusters 31 and 32 at position 1 give "(tblPARAMDATA.Cluster1 IN (31, 32))".
  for (const int cluster : column.clusters) list += (list.empty() ? "" : ", ") + std::to_string(cluster);
  return "(tblPARAMDATA.Cluster" + std::to_string(column.itemPosition) + " IN (" + list + "))";
}

}  // namespace library
