#pragma once
// What the main window's grid handlers and grid commands (grid_commands.h) and the grids'
// controllers ask of the data page: the current tab's two grid controllers (replaced on every tab
// change) and selector, the other tabs' selectors, the filter button and its menu captions, the
// focus, the filter form and the room of the data frame. services::Services holds it for the life
// of the main window.

#include <optional>
#include <string>
#include <string_view>

#include "platform/prompt/prompt.h"

namespace database {
struct OpenModel;
}

namespace selector {

class GridTarget;
class SelectorState;

// The grid whose view, or a widget inside it, has the focus.
enum class GridFocus { None, TimeSeries, TimeIndependent };

// What the TS and TID filter form returns when closed with OK.
struct FilterFormResult {
  std::string rowCompOption;
  bool selectAll = false;
};

class GridPage {
 public:
  virtual ~GridPage() = default;
  // The open model the page shows (raises error 91 while none is open) and its data mode (1 Edit
  // Data, 2 Browse Data, 3 Results).
  virtual database::OpenModel& Model() const = 0;
  virtual int DataMode() const = 0;

  // The current tab's controllers and selector; nullptr without a tab.
  virtual GridTarget* TimeSeriesGrid() = 0;
  virtual GridTarget* TimeIndependentGrid() = 0;
  virtual SelectorState* CurrentSelector() = 0;
  // The first selector of the component (letter case counts), or nullptr: for code that must tell
  // another tab what it changed (a grid's new row registers its items with every tab that lists
  // them).
  virtual SelectorState* FindSelector(std::string_view component) = 0;
  // The inner height of the frame fraData in twips, which bounds an enlarged grid.
  virtual int DataFrameInnerHeight() = 0;
  // The current selector's filter flag for the current mode, passed to both grids, which reload
  // when `reload`.
  virtual void SetFilterApplied(bool applied, bool reload) = 0;
  // Counts the rows the tab's grids would show without their column filters and asks the
  // question (question icon, the 1-based default button) beyond the row limit; `within` when not
  // asked.
  virtual ui::Answer CountSpreadRecordsReturnedAndPromptUser(const std::string& question, ui::Buttons buttons,
                                                             int defaultButton, ui::Answer within) = 0;
  // The filter button pressed or not, its tip and the captions of the two filter entries.
  virtual void ShowFilterState(bool applied) = 0;
  // Only the button's pressed state.
  virtual void SetFilterButtonPressed(bool pressed) = 0;
  // The caption of Tools, "Apply Fi&lter" / "Remove Fi&lter".
  virtual std::string ToolsFilterCaption() = 0;
  virtual GridFocus FocusedGrid() = 0;
  // The TS and TID filter form on the tab's column filters; nothing when cancelled.
  virtual std::optional<FilterFormResult> ShowFilterForm(bool selectAll) = 0;
  // Selects every item of the current list without a question and reloads the grids.
  virtual void SelectAllItems() = 0;
  // Inverts the check mark of Tools, "Add Row Combobox Memory" and sets the program-wide option
  // to the new state.
  virtual void ToggleAddRowComboMemory() = 0;
  virtual void Repaint() = 0;
};

}  // namespace selector
