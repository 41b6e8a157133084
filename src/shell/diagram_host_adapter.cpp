/*
 * Passes the energy system diagram's requests on to the data page and the diagram window, both
 * held by reference, so both must outlive the adapter, which has no other state.
 */
#include "shell/diagram_host_adapter.h"

#include "diagram/forms/diagram_window.h"
#include "selector/forms/data_page.h"

namespace shell {

DiagramHostAdapter::DiagramHostAdapter(selector::DataPage& page, diagram::DiagramWindow& window)
    : page_(page), window_(window) {}

std::string DiagramHostAdapter::CurrentItem() { return page_.CurrentItem(); }

void DiagramHostAdapter::ChangeItemByName(const std::string& component, const std::string& key) {
  page_.ChangeItemByName(component, key);
}

void DiagramHostAdapter::DiagramClosed() { window_.DiagramClosed(); }

}  // namespace shell
