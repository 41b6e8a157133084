#pragma once
// What the scenario and case operations need of the main window's home page: its four lists, the
// case-selection flags it keeps, the enabled state and focus of its named commands, its caption, the
// item lists and item positions of the data tabs and the menu update. The main window provides it
// as the program's services' HomePage, the exchange driver its headless one, a test its double; the
// operations take it as a parameter.

#include <map>
#include <string>

#include "scenarios/item_deletion.h"
#include "scenarios/list_view.h"

namespace scenarios {

// The enabled state of commands by the name of their button or menu entry ("cmdEditCase(0)",
// "mnuEditCase(3)", ...).
using CommandStates = std::map<std::string, bool, std::less<>>;

// The highlighted rows of lvCases as last counted (RefreshCaseSelectionFlags).
struct CaseSelectionFlags {
  bool mbCaseSelected = false;           // at least one
  bool mbMultipleCasesSelected = false;  // more than one
  bool operator==(const CaseSelectionFlags&) const = default;
};

class HomePage {
 public:
  virtual ~HomePage() = default;

  virtual ListView& lvScenarios() = 0;
  virtual ListView& lvSelectedScenarios() = 0;
  virtual ListView& lvCases() = 0;
  virtual ListView& lvSelectedCases() = 0;

  virtual CaseSelectionFlags& CaseFlags() = 0;
  virtual void SetEnabled(const CommandStates& states) = 0;
  // The caption and the status-bar panels, among them the editable scenario's.
  virtual void SetCaption(const std::string& message) = 0;
  // Empties the item list and the item selection of every data tab.
  virtual void ClearItems() = 0;
  // Menus, toolbar and buttons from the state of the program.
  virtual void UpdateMenus() = 0;
  // Gives the named button the focus when it is enabled.
  virtual void FocusCommand(const std::string& name) = 0;
  // The clusters of each data tab, with the item position of each, by component letter (empty
  // while no tabs are built).
  virtual ListUtils::TabItemPositions DataTabItemPositions() = 0;
};

}  // namespace scenarios
