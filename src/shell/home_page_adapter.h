#pragma once
// The main window's home page as the scenario and case operations see it (the services' home
// page): its four lists, which it listens to, and the case-selection flags it keeps, the enabled
// state and focus of the window's named buttons and entries, the data tabs' items of the data
// page, and the window's caption and menus.

#include <optional>
#include <string>

#include "scenarios/home_page.h"
#include "shell/home_list_events.h"
#include "shell/home_list_view.h"

class frmHome;
namespace Ui {
class frmHome;
}
namespace selector {
class DataPage;
}

namespace shell {

class NamedControls;

class HomePageAdapter : public scenarios::HomePage {
 public:
  // The lists are those of the window's form; the named buttons and entries those of `named`.
  HomePageAdapter(frmHome& window, Ui::frmHome& form, selector::DataPage& page, const NamedControls& named);

  HomeListView& lvScenarios() override { return lvScenarios_; }
  HomeListView& lvSelectedScenarios() override { return lvSelectedScenarios_; }
  HomeListView& lvCases() override { return lvCases_; }
  HomeListView& lvSelectedCases() override { return lvSelectedCases_; }

  scenarios::CaseSelectionFlags& CaseFlags() override { return caseFlags_; }
  void SetEnabled(const scenarios::CommandStates& states) override;
  void SetCaption(const std::string& message) override;
  void ClearItems() override;
  void UpdateMenus() override;
  void FocusCommand(const std::string& name) override;
  ListUtils::TabItemPositions DataTabItemPositions() override;

  // The scenario of the current row of the focused scenario list (lvScenarios or
  // lvSelectedScenarios); none without one.
  std::optional<std::string> FocusedScenario() const;

 private:
  frmHome& window_;
  const NamedControls& named_;
  selector::DataPage& page_;
  HomeListView lvScenarios_;
  HomeListView lvSelectedScenarios_;
  HomeListView lvCases_;
  HomeListView lvSelectedCases_;
  scenarios::CaseSelectionFlags caseFlags_;
  HomeListEvents listEvents_;
};

}  // namespace shell
