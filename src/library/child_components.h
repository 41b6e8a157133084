#pragma once
// Where the items of a component stand in the parameter rows that a child takes from its parent
// in the library region: every cluster of the component's tab (tblCLUSTERS), by the index column
// that holds the component's items in the cluster's rows. Processes, for one, have their own
// parameters (31) and their flows (32) with the process in Item1, and their places as a second
// index (33) in Item3.

#include <string>
#include <vector>

#include "platform/dao/database.h"

namespace library {

struct ChildParameterColumn {
  int itemPosition;           // 1 to 6: Item1 .. Item6
  std::vector<int> clusters;  // the values of tblPARAMDATA.Cluster<itemPosition>
};

// In the order of the clusters' numbers; nothing for a component whose tab has no clusters.
std::vector<ChildParameterColumn> ChildParameterColumnsOf(dao::Database& db, const std::string& component);

// "(tblPARAMDATA.Cluster<position> IN (<clusters>))".
std::string ClusterCondition(const ChildParameterColumn& column);

}  // namespace library
