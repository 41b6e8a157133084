#pragma once
// What the energy system diagram asks of the main window that opened it (the services' diagram
// host): its current item, a walk to another item, and the mark of its "RES &Graphics" entry.

#include <string>

namespace diagram {

class DiagramHost {
 public:
  virtual ~DiagramHost() = default;
  // The current item of the current tab, an item-region key.
  virtual std::string CurrentItem() = 0;
  // Shows the component's tab and selects the item of the item-region key.
  virtual void ChangeItemByName(const std::string& component, const std::string& key) = 0;
  // The diagram window has closed: the entry's check mark goes.
  virtual void DiagramClosed() = 0;
};

}  // namespace diagram
