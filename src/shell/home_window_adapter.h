#pragma once
// What the data page asks of the main window that holds it: the window and its menus and grid
// layout, the home page's scenario lists, the diagram window, and the open model, settings,
// selection and services the window keeps.

#include <string>

#include "selector/forms/home_window.h"

class frmHome;
namespace diagram {
class DiagramWindow;
}

namespace shell {

class HomeWindowAdapter : public selector::HomeWindow {
 public:
  HomeWindowAdapter(frmHome& window, diagram::DiagramWindow& diagram);

  QWidget* Window() override;
  void UpdateMenus() override;
  bool EditableScenarioMarked() override;
  void ResizeTables(bool bForceResize) override;
  void RefreshModifyDates() override;
  void UnloadRES() override;
  grid::ControllerInputs GridControllerInputs(int& dataMode) override;
  database::OpenModel& Model() override;
  const core::Settings& ProgramSettings() override;
  scenarios::Selection& Selection() override;
  services::Services& Services() const override;
  void EditUnitDefault(const std::string& component) override;

 private:
  frmHome& window_;
  diagram::DiagramWindow& diagram_;
};

}  // namespace shell
