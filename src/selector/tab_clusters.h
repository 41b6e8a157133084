#pragma once
// The parameter clusters a tab offers (tblCLUSTERS): the grids show the parameters of one cluster
// at a time. The parameter tab has none.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

namespace selector {

struct TabCluster {
  std::int16_t number = 0;
  std::string description;
  int itemPosition = 0;  // the index column ("Item<n>") of the tab's items in the cluster's rows
};

// The clusters of the tab of `component`, in ClusterNo order.
std::vector<TabCluster> ReadTabClusters(dao::Database& db, const std::string& component);

// The cluster combo's entry: four places for the applicability mark and its blanks, then the
// description.
std::string ClusterEntryText(const TabCluster& cluster);

}  // namespace selector
