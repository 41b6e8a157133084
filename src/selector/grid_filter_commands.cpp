// The TS and TID filter of the current tab from the toolbar, the Tools menu and the grid popup,
// its form, and the Tools entries on the grids' columns and add rows.
#include "database/open_model.h"
#include "database/grid_column_widths.h"
#include "platform/prompt/prompt.h"
#include "selector/grid_page.h"
#include "selector/grid_target.h"
#include "selector/home_commands.h"
#include "selector/selector_state.h"

namespace selector {

namespace {

// Doubles as the state test: while Tools shows this caption no filter is applied. It must equal
// the page's caption exactly, ampersand included, or the command would take the removal path.
constexpr const char* kApplyFilterCaption = "Apply Fi&lter";
constexpr int kStandardWidths = 0;
constexpr int kStoredWidths = 1;

// True only while SetGridFilterButtonState changes the button and the captions.
bool m_bSettingFilterButton = false;

// Borrowed pointers, good only while the tab stays current, since the controllers are replaced on
// a tab change. Each command gathers them afresh.
struct CurrentTab {
  GridPage* page = nullptr;
  SelectorState* selector = nullptr;
  GridTarget* timeSeries = nullptr;
  GridTarget* timeIndependent = nullptr;
};

// All or nothing: a result has every pointer set, so callers use the members without null tests.
std::optional<CurrentTab> Tab(GridPage& page) {
  CurrentTab tab{&page, page.CurrentSelector(), page.TimeSeriesGrid(), page.TimeIndependentGrid()};
  if (!tab.selector || !tab.timeSeries || !tab.timeIndependent) return std::nullopt;
  return tab;
}

// "for TS data", "for TID data" or "for TS or TID data" when no filter is specified for what the
// tab shows; nothing when one is.
std::optional<std::string> MissingFilterPhrase(int view, bool timeSeriesEmpty, bool timeIndependentEmpty) {
  // With one grid in view only that grid's filter counts; otherwise one filter on either grid is
  // enough. With just a TID filter, the time-series view is missing one, while a view of both
  // grids is not.
  const bool missing = (view == kTimeIndependentGridOnly && timeIndependentEmpty) ||
                       (view == kTimeSeriesGridOnly && timeSeriesEmpty) || (timeSeriesEmpty && timeIndependentEmpty);
  if (!missing) return std::nullopt;
  if (view == kTimeSeriesGridOnly && timeSeriesEmpty) return "for TS data";
  if (view == kTimeIndependentGridOnly && timeIndependentEmpty) return "for TID data";
  return "for TS or TID data";
}

// Offers to remove the applied filter, asking only beyond the row limit.
void RemoveFilter(const CurrentTab& tab) {
  // Within the row limit the answer is Yes without a question. When the question is asked, button
  // 2, No, is the default.
  const ui::Answer answer = tab.page->CountSpreadRecordsReturnedAndPromptUser(
      "Before removing the current TS and TID Filter, you may wish to first reduce the number of selected items.\n"
      "Do you wish to remove the current TS and TID Filter now?",
      ui::Buttons::YesNo, 2, ui::Answer::Yes);
  if (answer == ui::Answer::Yes) {
    tab.selector->SetDisableFilterRefresh(false);
    tab.page->SetFilterApplied(false, true);
    tab.page->ShowFilterState(false);
  } else {
    // The filter stays applied, so the button has to show as pressed again.
    tab.page->SetFilterButtonPressed(true);
  }
}

}  // namespace

void ApplyOrRemoveGridFilter(ui::Prompt& prompt, GridPage& page) {
  // Ignores a call that arrives while SetGridFilterButtonState updates the button, which would
  // otherwise be taken for the user's click and switch the filter.
  if (m_bSettingFilterButton) return;
  const std::optional<CurrentTab> tab = Tab(page);
  if (!tab) return;
  // Remembers the answer so that the form opens after the block, when the busy cursor is gone.
  bool offerForm = false;
  {
    ui::BusyCursor busy(prompt);
    if (tab->page->ToolsFilterCaption() != kApplyFilterCaption) {
      RemoveFilter(*tab);
      return;
    }
    const std::optional<std::string> missing = MissingFilterPhrase(
        tab->selector->SpreadSheetView(), tab->timeSeries->FilterEmpty(), tab->timeIndependent->FilterEmpty());
    if (!missing) {
      tab->selector->SetDisableFilterRefresh(false);
      tab->page->SetFilterApplied(true, true);
      tab->page->ShowFilterState(true);
      return;
    }
    // Nothing was applied, so the button is released before the question; if the user accepts, the
    // form's own path sets it again.
    tab->page->SetFilterButtonPressed(false);
    prompt.Beep();
    offerForm = prompt.Say("No filter has been specified " + *missing + ", would you like to specify one?",
                           ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes;
  }
  if (offerForm) mnuToolsFilterByForm_Click(prompt, page);
}

// Brings the button and captions in line with `applied` and, when `updateSelector`, the selector
// and grids as well. The guard flag is up only for the display change, which comes first and
// happens even without a selector.
void SetGridFilterButtonState(GridPage& page, bool applied, bool updateSelector, bool refresh) {
  m_bSettingFilterButton = true;
  page.ShowFilterState(applied);
  m_bSettingFilterButton = false;
  if (!updateSelector) return;
  SelectorState* selector = page.CurrentSelector();
  if (!selector) return;
  // Without `refresh`, refreshing is disabled just for the SetFilterApplied call. It is enabled
  // again right after, so later filter changes are not held back.
  selector->SetDisableFilterRefresh(!refresh);
  page.SetFilterApplied(applied, refresh);
  selector->SetDisableFilterRefresh(false);
}

void mnuToolsFilterByForm_Click(ui::Prompt& prompt, GridPage& page) {
  const std::optional<CurrentTab> tab = Tab(page);
  if (!tab) return;
  const std::optional<FilterFormResult> result = tab->page->ShowFilterForm(tab->selector->mbAllItemsSelected);
  if (!result) return;
  // Stored before the filter is applied, so that a reload reading the option finds the new value.
  tab->page->Model().CurrentRowCompOption = result->rowCompOption;
  tab->page->Repaint();
  ui::BusyCursor busy(prompt);
  SetGridFilterButtonState(page, true, true, true);
  // Comes last, so the reload it causes runs with the filter already on.
  if (result->selectAll) tab->page->SelectAllItems();
}

// Opens the form with select-all set and hands the row option back without storing it or applying
// the filter; both are left to the caller. No tab and a cancelled form give the same empty result.
std::optional<std::string> ShowFilterFormForSelectAll(GridPage& page) {
  const std::optional<CurrentTab> tab = Tab(page);
  if (!tab) return std::nullopt;
  const std::optional<FilterFormResult> result = tab->page->ShowFilterForm(true);
  if (!result) return std::nullopt;
  return result->rowCompOption;
}

void mnuToolsResetCol_Click(ui::Prompt& prompt, GridPage& page, std::array<double, 18>& columnWidths,
                            const database::OpenModel* model) {
  const std::optional<CurrentTab> tab = Tab(page);
  if (!tab) return;
  const ui::Answer answer = prompt.Say(
      "Reset the column widths by clicking on:\n    'Yes' to give standard ZORVEL settings\n"
      "    'No' to restore settings in place when you opened ZORVEL.",
      ui::Buttons::YesNoCancel, ui::Icon::Question);
  // Yes and No both overwrite the caller's widths in place; Cancel returns before anything has
  // changed.
  if (answer == ui::Answer::Yes)
    ListUtils::LoadGridColumnWidths(columnWidths, model, kStandardWidths);
  else if (answer == ui::Answer::No)
    ListUtils::LoadGridColumnWidths(columnWidths, model, kStoredWidths);
  else
    return;
  // Loading fills only the array, so both grids must be told. Neither caused the change, hence
  // false for each.
  tab->timeSeries->ColWidthChange(0, false);
  tab->timeIndependent->ColWidthChange(0, false);
}

void mnuToolsAddRowComboMemory_Click(GridPage& page) {
  const std::optional<CurrentTab> tab = Tab(page);
  if (!tab) return;
  // The toggle must come before the captions, which could otherwise be set from the old state.
  tab->page->ToggleAddRowComboMemory();
  tab->timeSeries->SetAddRowCaption();
  tab->timeIndependent->SetAddRowCaption();
}

}  // namespace selector
