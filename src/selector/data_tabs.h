#pragma once
// The data tabs of a model database, as tblCOMPONENTS and tblSpecialTabs lay them out: one tab per
// distinct TabPosition in ascending order (components without one get none). Positions after the
// last ordinary tab are special tabs, captioned from tblSpecialTabs, which several components may
// share; the others show one component under its Plural.

#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

namespace selector {

// One component that has a tab, with what its tab and its selector are built from.
struct TabComponent {
  std::string component;
  int tabPosition = 0;
  std::string plural;
  std::string caption;          // the caption of its tab: the TabName of a special tab, else the Plural
  std::string description;      // its entry in a special tab's chooser
  std::string requiresCluster;  // the tab's tag, the RequiresCluster value as text
  bool hasDefaultUnits = false;
};

struct TabLayout {
  // The position of the last ordinary tab: the smallest special position less one when
  // tblSpecialTabs has one, else the largest position of tblCOMPONENTS.
  int lastComponentTabPosition = -1;
  std::vector<TabComponent> components;  // in TabPosition, Component order
};

// Reads the layout. A missing tblSpecialTabs, an empty one or one without a position means no
// special tabs; any other failure raises.
TabLayout ReadTabLayout(dao::Database& db);

}  // namespace selector
