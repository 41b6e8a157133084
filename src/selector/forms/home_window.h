#pragma once
// What the data page asks of the main window that holds it, answered for the window by
// shell::HomeWindowAdapter.

#include <string>

#include "selector/paramgrid/grid_controller_inputs.h"

class QWidget;

namespace core {
struct Settings;
}
namespace database {
struct OpenModel;
}
namespace scenarios {
class Selection;
}
namespace services {
struct Services;
}

namespace selector {

class HomeWindow {
 public:
  virtual ~HomeWindow() = default;

  // The main window: its controls and menu entries are found under it by their names.
  virtual QWidget* Window() = 0;
  // Menus, popups, toolbar and buttons from the state of the program.
  virtual void UpdateMenus() = 0;
  // A row of the selected scenarios carries the mark of the editable scenario.
  virtual bool EditableScenarioMarked() = 0;
  // Places the two data grids for the current tab's grid view.
  virtual void ResizeTables(bool bForceResize) = 0;
  // The modify dates of the scenario lists, shown again when the home page comes back.
  virtual void RefreshModifyDates() = 0;
  // Closes the energy system diagram window when the home page is shown.
  virtual void UnloadRES() = 0;
  // What the data grids' controllers read: the open model, the settings and the selection the
  // main window holds, with the page's data mode.
  virtual grid::ControllerInputs GridControllerInputs(int& dataMode) = 0;

  // What the page and its selectors work on: the open model (raises error 91 while none is
  // open), the program's settings and the user's selection.
  virtual database::OpenModel& Model() = 0;
  virtual const core::Settings& ProgramSettings() = 0;
  virtual scenarios::Selection& Selection() = 0;
  // What the page's selectors open of the program's windows.
  virtual services::Services& Services() const = 0;
  // Edit, "Unit Defaults", a component's entry: the component's unit defaults in the item dialog.
  virtual void EditUnitDefault(const std::string& component) = 0;
};

}  // namespace selector
