#pragma once
// The parameter clusters a tab offers (tblCLUSTERS): the grids show the parameters of one cluster
// at a time. The parameter tab has none.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

namespace selector {

struct TabCluster {
  std::int16_t number = 0;  // the tab's entry (ClusterNo)
  std::string description;
  int itemPosition = 0;        // the index column ("Item<n>") of the tab's items in the cluster's rows
  std::int16_t parameterCluster = 0;  // the Cluster<n> that the entry's parameters carry
};

// The clusters of the tab of `component`, in ClusterNo order.
std::vector<TabCluster> ReadTabClusters(dao::Database& db, const std::string& component);

// The trade tab lists trade processes, which are processes: its entries 41 and 42 show the
// parameters of the process clusters 31 and 32. Nothing for another entry.
std::optional<std::int16_t> TradeTabParameterCluster(long entry);

// The cluster combo's entry: four places for the applicability mark and its blanks, then the
// description.
std::string ClusterEntryText(const TabCluster& cluster);

}  // namespace selector
