// What the grid commands ask of the data page: the current tab's pair, the filter button and its
// captions, the focus and the filter form.
#include <QAction>
#include <QApplication>

#include "selector/paramgrid/forms/frm_filter.h"
#include "selector/paramgrid/grid_controller.h"
#include "grid/grid_options.h"
#include "platform/prompt/prompt.h"
#include "selector/forms/c_selector.h"
#include "selector/forms/data_page.h"
#include "selector/forms/home_window.h"
#include "services/services.h"
#include "widgets/twips.h"

namespace selector {

namespace {

// The ampersand inside the word marks the shortcut letter and is part of the text that
// ToolsFilterCaption returns, so a comparison with that caption must include it.
constexpr const char* kApplyFilterCaption = "Apply Fi&lter";
constexpr const char* kRemoveFilterCaption = "Remove Fi&lter";

// Focus often lies on a child of the grid, such as its viewport, so descendants count as well.
// False when either widget is missing.
bool HoldsFocus(const QWidget* grid, const QWidget* focus) {
  return grid && focus && (grid == focus || grid->isAncestorOf(focus));
}

}  // namespace

// Null while no tab's tables are current; the same holds for the time-independent grid and the
// selector below.
GridTarget* DataPage::TimeSeriesGrid() { return m_ctblTS; }

GridTarget* DataPage::TimeIndependentGrid() { return m_ctblTID; }

SelectorState* DataPage::CurrentSelector() { return m_cselCurrent; }

SelectorState* DataPage::FindSelector(std::string_view component) { return GetCsel(component); }

// The height inside the frame's margins, converted from Qt's pixels to twips.
int DataPage::DataFrameInnerHeight() { return widgets::Twips(Control("fraData")->contentsRect().height()); }

void DataPage::SetFilterApplied(bool applied, bool reload) {
  if (!m_cselCurrent) return;
  // Without a reload the selector's refresh is switched off just for the change of state. It is
  // switched on again in both cases, so a caller cannot keep it off across this call.
  if (!reload) m_cselCurrent->SetDisableFilterRefresh(true);
  m_cselCurrent->SetFilterApplied(applied);
  m_cselCurrent->SetDisableFilterRefresh(false);
}

ui::Answer DataPage::CountSpreadRecordsReturnedAndPromptUser(const std::string& question, ui::Buttons buttons,
                                                             int defaultButton, ui::Answer within) {
  // With no current selector nothing is counted or asked, and the caller gets the answer meant for
  // a count within the limit.
  if (!m_cselCurrent) return within;
  return m_cselCurrent->CountSpreadRecordsReturnedAndPromptUser(question, buttons, within, {}, defaultButton);
}

void DataPage::ShowFilterState(bool applied) {
  QAction* button = MenuEntry("keyFilter");
  // Setting the mark in code emits toggled but not triggered, so showing the state does not run
  // the filter command again.
  button->setChecked(applied);
  button->setToolTip(applied ? "Remove Filter" : "Apply Filter");
  const QString caption = applied ? kRemoveFilterCaption : kApplyFilterCaption;
  MenuEntry("mnuToolsFilter")->setText(caption);
  MenuEntry("mnuPopupApplyRemoveFilter")->setText(caption);
}

// Changes the button's mark alone; the tooltip and the menu captions keep the state
// ShowFilterState last gave them.
void DataPage::SetFilterButtonPressed(bool pressed) { MenuEntry("keyFilter")->setChecked(pressed); }

std::string DataPage::ToolsFilterCaption() { return MenuEntry("mnuToolsFilter")->text().toStdString(); }

GridFocus DataPage::FocusedGrid() {
  const QWidget* focus = QApplication::focusWidget();
  if (HoldsFocus(Control("vasT"), focus)) return GridFocus::TimeSeries;
  if (HoldsFocus(Control("vasTID"), focus)) return GridFocus::TimeIndependent;
  return GridFocus::None;
}

// Gives nothing when no tab is current or the user cancels, so the caller need not tell the two
// apart. The form is made at the first call and reused, which is why it is populated afresh each
// time.
std::optional<FilterFormResult> DataPage::ShowFilterForm(bool selectAll) {
  if (!m_cselCurrent || !m_ctblTS || !m_ctblTID) return std::nullopt;
  std::vector<SelectorState*> selectors;
  // Plain pointers for the form to use; the page keeps ownership, and the next build of the tabs
  // destroys these selectors.
  for (const auto& each : m_colCsels) selectors.push_back(each.get());
  if (!filterForm_) filterForm_ = std::make_unique<frmFilter>(Services().Prompt());
  frmFilter& form = *filterForm_;
  const grid::ControllerInputs inputs = home_.GridControllerInputs(dataMode_);
  form.PopulateAndShowFilterForm(inputs.model(), inputs.dataMode, m_ctblTS->Filters(),
                                 m_ctblTID->Filters(), selectAll, m_cselCurrent, selectors);
  // Read straight after showing, so the call above must not return until the user has closed the
  // form.
  if (form.CancelPressed()) return std::nullopt;
  return FilterFormResult{form.RowCompOption(), form.SelectAll()};
}

void DataPage::SelectAllItems() {
  if (!m_cselCurrent) return;
  ui::BusyCursor busy(Services().Prompt());
  m_cselCurrent->SelectAllItems(false);
}

void DataPage::ToggleAddRowComboMemory() {
  QAction* entry = MenuEntry("mnuToolsAddRowComboMemory");
  // The menu mark is flipped first and the option copied from it, so the two agree after every
  // call.
  entry->setChecked(!entry->isChecked());
  grid::Options().gbAddRowComboMemory = entry->isChecked();
}

}  // namespace selector
