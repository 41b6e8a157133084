#pragma once
// The copy of the selected items of a tab from one scenario into another, each item staying in its
// region, and their removal from a scenario after a move: set memberships and the data rows of
// the tab's first cluster, for the whole selection at once. On the commodity-group tab only true
// commodity groups (component "D", GroupFlags exactly 3 in the origin) are copied. No routine
// opens a transaction: the command's keeps or undoes everything. A routine that fails shows
// "Unexpected error in CSelector::<procedure>: <number> - <description>" and gives false.

#include <cstdint>
#include <string>
#include <vector>

#include "copy/copy_tables.h"
#include "platform/dao/database.h"
#include "platform/dao/sql_text.h"
#include "platform/prompt/prompt.h"

namespace copyitems {

// A cluster of the tab and the index column of the tab's items in its rows.
struct ClusterColumn {
  std::string itemPos;  // "1" .. "6"
  std::int16_t cluster = 0;
};

// What the routines take of the tab's selector.
struct ScenarioCopyTab {
  std::string itemPos;        // "1" .. "6": the index column of the tab's items
  std::int16_t cluster = 0;   // the tab's first cluster
  bool commGroupTab = false;  // the commodity-group tab
  // The tab's other clusters.
  std::vector<ClusterColumn> furtherClusters;
  // A move takes every row of its items, so that the origin keeps none that names an item it no
  // longer declares: the data rows of the further clusters as well, and the attribute rows of
  // trade processes.
  bool wholeItems = false;
};

// The selection filter (a condition on Region and Item<n> of a data table) with `column` in place
// of every "Item<n>" before " IN"; the bound values stay.
dao::BoundSql WithItemColumn(const dao::BoundSql& selection, const std::string& itemPos, const std::string& column);
// The selection filter as a condition on Region and Item of tblSETS: every "Item<n> IN" becomes
// "Item IN".
dao::BoundSql SetFilterOf(const dao::BoundSql& selection, const std::string& itemPos);

// Memberships, then, unless declaration only, time-series and time-independent rows; for whole
// items, then the attribute rows of the selected trade processes, the origin's replacing the
// destination's. False after the first routine that failed.
bool QuickCopyItemAcrossScenarios(ui::Prompt& prompt, dao::Database& db, const CopyTables& tables,
                                  const ScenarioCopyTab& tab, const std::string& origin, const std::string& destination,
                                  const dao::BoundSql& selection, bool declarationOnly);
// A destination membership takes the origin's GroupFlags; a missing one is added.
bool UpdateOrAddNewTblSetsQuick(ui::Prompt& prompt, dao::Database& db, const ScenarioCopyTab& tab,
                                const std::string& origin, const std::string& destination,
                                const dao::BoundSql& selection);
// A missing row is added with the origin's tag and no comment; an existing one takes the origin's
// values (Null included) and keeps its tag and comment flag.
bool UpdateOrAddNewTblTIDorTDataQuick(ui::Prompt& prompt, dao::Database& db, const CopyTables& tables,
                                      const ScenarioCopyTab& tab, bool timeIndependent, const std::string& origin,
                                      const std::string& destination, const dao::BoundSql& selection);

// Time-series rows, time-independent rows, then memberships of the selection deleted from the
// scenario; their row comments go with their rows. For whole items, a trade process's attribute
// row goes too once the scenario declares the process in no region. False after the first
// routine that failed.
bool QuickDeleteItemFromScenario(ui::Prompt& prompt, dao::Database& db, const ScenarioCopyTab& tab,
                                 const std::string& scenario, const dao::BoundSql& selection);
bool QuickDeleteTblTIDorTData(ui::Prompt& prompt, dao::Database& db, const ScenarioCopyTab& tab, bool timeIndependent,
                              const std::string& scenario, const dao::BoundSql& selection);
bool QuickDeleteTblSets(ui::Prompt& prompt, dao::Database& db, const ScenarioCopyTab& tab, const std::string& scenario,
                        const dao::BoundSql& selection);

}  // namespace copyitems
