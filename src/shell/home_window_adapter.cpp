/*
 * Answers the data page's requests by forwarding them to the main window, or to the diagram window
 * for the RES. It keeps no state beyond the two references, so both windows must outlive it, and
 * model, selection and services are fetched from the window at each call.
 */
#include "shell/home_window_adapter.h"

#include "diagram/forms/diagram_window.h"
#include "items/forms/item_commands.h"
#include "scenarios/home_commands.h"
#include "scenarios/list_rows.h"
#include "services/services.h"
#include "shell/frm_home.h"

namespace shell {

HomeWindowAdapter::HomeWindowAdapter(frmHome& window, diagram::DiagramWindow& diagram)
    : window_(window), diagram_(diagram) {}

QWidget* HomeWindowAdapter::Window() { return &window_; }

void HomeWindowAdapter::UpdateMenus() { window_.UpdateMenus(); }

bool HomeWindowAdapter::EditableScenarioMarked() {
  // Judged on a snapshot of the selected scenarios as the list stands at this call.
  return scenarios::HasEditableMark(window_.Home().lvSelectedScenarios().Snapshot());
}

void HomeWindowAdapter::ResizeTables(bool bForceResize) { window_.ResizeTables(bForceResize); }

void HomeWindowAdapter::RefreshModifyDates() {
  scenarios::RefreshModifyDates(Services().Prompt(), window_.Home(), database::DatabaseOf(Model()));
}

void HomeWindowAdapter::UnloadRES() { diagram_.UnloadRES(); }

grid::ControllerInputs HomeWindowAdapter::GridControllerInputs(int& dataMode) {
  // The model goes in as a function, so it is looked up when the grid asks for it and not when the
  // inputs are made. The function captures this adapter, which must live as long as the inputs are
  // used.
  return {[this]() -> database::OpenModel& { return Model(); }, window_.ProgramSettings(), Selection(), Services(),
          dataMode};
}

database::OpenModel& HomeWindowAdapter::Model() { return window_.Model(); }

const core::Settings& HomeWindowAdapter::ProgramSettings() { return window_.ProgramSettings(); }

scenarios::Selection& HomeWindowAdapter::Selection() { return window_.Selection(); }

services::Services& HomeWindowAdapter::Services() const { return window_.Services(); }

void HomeWindowAdapter::EditUnitDefault(const std::string& component) {
  // The command's context is put together afresh for each call, with the window's current data
  // mode.
  items::EditUnitDefault({Model(), Selection(), window_.ProgramSettings(), Services(), window_.DataMode()}, component);
}

}  // namespace shell
