/*
 * Works out where the ordinary tabs end, then turns each positioned component row into a tab
 * entry. The boundary has to be known before the first row is read, because it decides whether a
 * caption comes from the row's own Plural or from a lookup in tblSpecialTabs.
 */
#include "selector/data_tabs.h"

#include <exception>
#include <utility>


namespace selector {

namespace {

int LastComponentTabPosition(dao::Database& db) {
  int last = -1;
  try {
    const dao::Value smallest = db.Scalar("SELECT MIN(TabPosition) FROM tblSpecialTabs");
    // With special tabs starting at position 8 the last ordinary tab is 7; a null minimum leaves
    // -1, which sends the search on to tblComponents.
    if (!smallest.IsNullOrEmpty()) last = static_cast<int>(smallest.ToLong()) - 1;
  } catch (const std::exception&) {
    // No special tabs: a database made before them lacks the table.
  }
  if (last == -1) last = static_cast<int>(db.Scalar("SELECT MAX(TabPosition) FROM tblComponents").LongOr(-1));
  return last;
}

}  // namespace

TabLayout ReadTabLayout(dao::Database& db) {
  TabLayout layout;
  layout.lastComponentTabPosition = LastComponentTabPosition(db);
  dao::Reader rows =
      db.OpenReader("SELECT * FROM tblCOMPONENTS WHERE (TabPosition IS NOT NULL) ORDER BY TabPosition, Component");
  while (rows.Next()) {
    TabComponent row;
    row.component = rows.Get("Component").TextOr();
    row.tabPosition = static_cast<int>(rows.Get("TabPosition").ToLong());
    row.plural = rows.Get("Plural").TextOr();
    row.caption = row.tabPosition > layout.lastComponentTabPosition
                      ? db.Scalar("SELECT TabName FROM tblSpecialTabs WHERE TabPosition = ?", {dao::Value(row.tabPosition)}).TextOr()
                      : row.plural;
    row.description = rows.Get("Description").TextOr();
    row.requiresCluster = rows.Get("RequiresCluster").TextOr();
    row.hasDefaultUnits = rows.Get("HasDefaultUnits").BoolOr(false);
    layout.components.push_back(std::move(row));
  }
  return layout;
}

}  // namespace selector
