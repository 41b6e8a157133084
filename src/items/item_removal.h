#pragma once
// Removing the items that the Delete command found deletable: one item-region from one scenario,
// a trade process from every region of a scenario, and a library parent with or without its
// children. None opens a transaction or shows a message: a failure raises (ReportedFailure when
// a service has shown it already) and the command undoes everything it did.

#include <string>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "selector/selector_state.h"

namespace items {

// What a removal asks of the other data tabs.
class TabLists {
 public:
  virtual ~TabLists() = default;
  // Empties the item list of the component's tab, which is built again when the tab is next used;
  // nothing when the database has no such tab.
  virtual void ClearItems(const std::string& component) = 0;
  // Marks the item list of the component's tab out of date.
  virtual void MarkDirty(const std::string& component) = 0;
};

// The commodity-group tab's list is rebuilt when the tab is next shown.
void MarkCommodityGroupTabDirty(TabLists& lists);

// Removes the item-region from the scenario, on the tab `tab`: outside BASE the lists of the tabs
// whose items share data rows with it are emptied; rows of the tab's clusters that only cases still
// need move to _DELETED; then its rows in the scenario go, with a TIMES process's "-G" group item,
// and its tblITEMS row once nothing refers to it.
void DeleteItem(dao::Database& db, const selector::SelectorState& tab, TabLists& lists,
                const std::string& scenario, const std::string& item, const std::string& region,
                bool isLibraryTechnology);

// Removes the trade process from every region of the scenario, with its trade attributes row;
// nothing is kept in _DELETED. Its tblITEMS rows go where nothing else refers to them.
void DeleteTradeProcessItem(ui::Prompt& prompt, dao::Database& db, const std::string& scenario, const std::string& item);

// Removes the library parent (region _LIBRARY) and its children in the other regions, items of the
// tab's component only, with all their rows in every scenario and then their tblITEMS rows; a TIMES
// process takes its group items "<process>-G" with it. An item of the same name and another
// component keeps everything.
void DeleteParentAndChildItems(dao::Database& db, const selector::SelectorState& tab, TabLists& lists,
                               const std::string& item);

// Turns the children's data rows (Region2 "-", outside _LIBRARY and _DELETED) into local values.
void ChangeChildItemsToLocalItems(dao::Database& db, const selector::SelectorState& tab, const std::string& item);

}  // namespace items
