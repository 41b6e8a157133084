#pragma once
// What the energy system diagram asks of the main window (the services' diagram host), answered by
// the data page and the diagram window that the main window holds.

#include <string>

#include "diagram/diagram_host.h"

namespace diagram {
class DiagramWindow;
}
namespace selector {
class DataPage;
}

namespace shell {

class DiagramHostAdapter : public diagram::DiagramHost {
 public:
  DiagramHostAdapter(selector::DataPage& page, diagram::DiagramWindow& window);

  std::string CurrentItem() override;
  void ChangeItemByName(const std::string& component, const std::string& key) override;
  void DiagramClosed() override;

 private:
  selector::DataPage& page_;
  diagram::DiagramWindow& window_;
};

}  // namespace shell
