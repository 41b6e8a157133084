/*
 * Keeps the list of stored filters and carries out the user's actions on it. RefillFilterList
 * loads the rows and picks one through ItemClick, which sets the selected row and SelectedItem
 * together. After a successful New, Copy, Edit or Delete the list is refilled before a row is
 * selected, as positions may have changed. The current-filter names in the selection decide which
 * places an edit mentions, whether a deletion is refused and which names an edit rewrites;
 * ComponentTabCalling steers the first two.
 */
#include "filters/items_filter_manager.h"

#include <algorithm>
#include <exception>

#include "core/error_text.h"
#include "core/line_break.h"
#include "core/text_helpers.h"
#include "platform/dao/recordset.h"
#include "platform/dao/value_format.h"
#include "platform/prompt/prompt.h"

namespace filters {

namespace {

constexpr const char* kTechnologyTab = "Technology tab";
constexpr const char* kDataTab = "Parameter tab for Data";
constexpr const char* kResultsTab = "Parameter tab for Results";

// Which current-filter names equal the filter's name.
struct CurrentPlaces {
  // PlacesOf fills these by position, and as all three are bool a changed order would still
  // compile and mix up the tabs.
  bool technology = false;
  bool data = false;
  bool results = false;
};

CurrentPlaces PlacesOf(const scenarios::Selection& selection, const std::string& name) {
  return {selection.CurrentNamedFilterName() == name, selection.CurrentParameterDataFilterName() == name,
          selection.CurrentParameterResultsFilterName() == name};
}

// Joins only what is present: "A" and "B" give "A and B", one empty text gives the other alone,
// and two give an empty text.
std::string JoinPlaces(const std::string& first, const std::string& second) {
  if (!first.empty() && !second.empty()) return first + " and " + second;
  return first.empty() ? second : first;
}

// The parameter tab's places: "Parameter tab for Data and Results" when both.
std::string ParameterTabPlaces(const CurrentPlaces& places) {
  if (places.data && places.results) return std::string(kDataTab) + " and Results";
  return places.data ? kDataTab : places.results ? kResultsTab : "";
}

std::string Place(bool current, const char* text) { return current ? text : ""; }

void Inform(ui::Prompt& prompt, const std::string& text, const std::string& title) {
  prompt.Say(text, ui::Buttons::OK, ui::Icon::Information, title);
}

}  // namespace

void ItemsFilterManager::Load() {
  RefillFilterList();
  ApplyFilterPressed = false;
}

std::string ItemsFilterManager::Caption() { return std::string(kKindWord) + " Items Filter Management"; }

std::string ItemsFilterManager::ListLabel() { return std::string(kKindWord) + " Items Filters:"; }

// Drops the selected row first, since its index belongs to the old rows. SelectedItem is kept and
// used to find the same filter again by name; if that is gone, row 0 is taken. With no filters
// nothing is selected and SelectedItem keeps its earlier text.
void ItemsFilterManager::RefillFilterList() {
  rows_.clear();
  selected_.reset();
  for (dao::Recordset filters =
           db_.OpenSnapshot("SELECT Item AS FilterName, Description AS FilterDesc, ModifyDate FROM tblItemsFilters "
                            "WHERE Component = '1' AND Region = '-' ORDER BY Item");
       !filters.Eof(); filters.MoveNext())
    rows_.push_back({modUtilities::TrimBlanks(filters.Get(0).TextOr()), modUtilities::TrimBlanks(filters.Get(1).TextOr()),
                     dao::FormatValue(filters.Get(2), "yyyy/mm/dd hh:nn")});
  if (rows_.empty()) return;
  const auto row = std::find_if(rows_.begin(), rows_.end(),
                                [this](const ItemsFilterRow& filter) { return filter.name == SelectedItem; });
  ItemClick(row == rows_.end() ? 0 : static_cast<std::size_t>(row - rows_.begin()));
}

// The one place that gives selected_ a value, which keeps it in step with SelectedItem. A row past
// the end is ignored and leaves both unchanged.
void ItemsFilterManager::ItemClick(std::size_t row) {
  if (row >= rows_.size()) return;
  selected_ = row;
  SelectedItem = rows_[row].name;
}

// An unknown name leaves the selection as it is, so after a refill the row chosen there remains.
void ItemsFilterManager::SelectFilterByName(const std::string& name) {
  const auto row =
      std::find_if(rows_.begin(), rows_.end(), [&name](const ItemsFilterRow& filter) { return filter.name == name; });
  if (row != rows_.end()) ItemClick(static_cast<std::size_t>(row - rows_.begin()));
}

void ItemsFilterManager::SelectFilterByIndex(std::size_t row) {
  // The empty check must come first, because rows_.size() - 1 would wrap round to a huge value.
  // With 4 rows left, a request for row 4 gives min(4, 3) = 3, the last row.
  if (!rows_.empty()) ItemClick(std::min(row, rows_.size() - 1));
}

void ItemsFilterManager::cmdNew_Click(const ItemsFilterEditorOpener& edit) {
  const ItemsFilterEditor& editor = edit(ItemsFilterDialogMode::New, "", "", "");
  if (!editor.OKPressed()) return;
  RefillFilterList();
  SelectFilterByName(editor.NewItemsFilterName());
}

void ItemsFilterManager::cmdCopy_Click(const ItemsFilterEditorOpener& edit) {
  if (!selected_) return;
  const ItemsFilterRow row = rows_[*selected_];
  const ItemsFilterEditor& editor = edit(ItemsFilterDialogMode::Copy, row.name, row.description, "");
  if (!editor.OKPressed()) return;
  RefillFilterList();
  SelectFilterByName(editor.NewItemsFilterName());
}

void ItemsFilterManager::cmdEdit_Click(const ItemsFilterEditorOpener& edit, const SelectorRefresh& refresh) {
  if (!selected_) return;
  // Copied, not referenced: RefillFilterList clears rows_, and the old name is still needed after
  // it for RenameCurrentFilters.
  const ItemsFilterRow row = rows_[*selected_];
  if (row.name == kDefaultItemsFilter) {
    Inform(prompt_, std::string("Editing of the Filter '") + kDefaultItemsFilter + "' is not allowed.",
           std::string("Editing of Filter '") + kDefaultItemsFilter + "' not allowed");
    return;
  }
  const ItemsFilterEditor& editor =
      edit(ItemsFilterDialogMode::Edit, row.name, row.description, BuildFilterElsewhereText(row.name));
  if (!editor.OKPressed()) return;
  RefillFilterList();
  SelectFilterByName(editor.NewItemsFilterName());
  RenameCurrentFilters(row.name, editor.NewItemsFilterName(), editor.FilterContentsChanged(), refresh);
}

// Each known caller code leaves out the caller's own place, and any other code yields an empty
// text. For "OPF" with the filter current in all three places the list reads "Technology tab and
// Parameter tab for Data and Results".
std::string ItemsFilterManager::BuildFilterElsewhereText(const std::string& name) const {
  const CurrentPlaces places = PlacesOf(selection_, name);
  std::string text;
  if (ComponentTabCalling == "T")
    text = ParameterTabPlaces(places);
  else if (ComponentTabCalling == "P")
    text = JoinPlaces(Place(places.technology, kTechnologyTab), Place(places.results, kResultsTab));
  else if (ComponentTabCalling == "R")
    text = JoinPlaces(Place(places.technology, kTechnologyTab), Place(places.data, kDataTab));
  else if (ComponentTabCalling == "OPF")
    text = JoinPlaces(Place(places.technology, kTechnologyTab), ParameterTabPlaces(places));
  if (text.empty()) return "";
  return "Also current Tech Filter on " + text + ", where editing changes will automatically be applied.";
}

void ItemsFilterManager::RenameCurrentFilters(const std::string& oldName, const std::string& newName,
                                              bool contentsChanged, const SelectorRefresh& refresh) {
  if (selection_.CurrentNamedFilterName() == oldName) {
    // The new name is stored before the refresh is called, so a callback that reads the selection
    // finds the renamed filter.
    selection_.SetCurrentNamedFilterName(newName);
    if (contentsChanged && refresh.MarkTechnologyTabDirty) refresh.MarkTechnologyTabDirty();
  }
  // Tests the callback too, since calling an empty std::function throws. An edit that only renames
  // does not trigger a rebuild.
  const bool rebuild = contentsChanged && refresh.RebuildNamedFilters;
  if (selection_.CurrentParameterDataFilterName() == oldName) {
    selection_.SetCurrentParameterDataFilterName(newName);
    if (rebuild) refresh.RebuildNamedFilters("P");
  }
  if (selection_.CurrentParameterResultsFilterName() == oldName) {
    selection_.SetCurrentParameterResultsFilterName(newName);
    if (rebuild) refresh.RebuildNamedFilters("R");
  }
  if (selection_.CurrentOperatorParameterFilterName() == oldName)
    selection_.SetCurrentOperatorParameterFilterName(newName);
}

// The text begins with a closing quote because cmdDelete_Click puts the opening words and the name
// in front. The caller's own tab is not tested, and the message lists the possible places, not the
// exact one found.
std::string ItemsFilterManager::DeletionRefusal(const std::string& name) const {
  const CurrentPlaces places = PlacesOf(selection_, name);
  const std::string lead = "' is not allowed. This Filter is the current Process Filter on the ";
  if (ComponentTabCalling == "T" && (places.data || places.results)) return lead + "Parameter tab for Data and/or Results.";
  if (ComponentTabCalling == "P" && (places.technology || places.results))
    return lead + "Technology tab, or on the Parameter tab for Results.";
  if (ComponentTabCalling == "R" && (places.technology || places.data))
    return lead + "Technology tab, or on the Parameter tab for Data.";
  if (ComponentTabCalling == "OPF" && (places.technology || places.data || places.results))
    return lead + "Technology tab, or on the Parameter tab for Data and/or Results.";
  return "";
}

void ItemsFilterManager::cmdDelete_Click() {
  if (!selected_) return;
  // Position and name are copied now, as the refill after the deletion replaces rows_ and
  // selected_.
  const std::size_t position = *selected_;
  const std::string name = rows_[position].name;
  const std::string refusedTitle = "Deletion of Filter '" + name + "' not allowed";
  if (name == kDefaultItemsFilter) {
    Inform(prompt_, "Deletion of the Filter '" + name + "' is not allowed.", refusedTitle);
    return;
  }
  if (const std::string refusal = DeletionRefusal(name); !refusal.empty()) {
    Inform(prompt_, "Deletion of the Filter '" + name + refusal, refusedTitle);
    return;
  }
  try {
    const std::string usedIn = std::string("Process Items Filter '") + name + "' is used in the following ";
    const std::string question = "Are you sure that you wish to wish to delete this Filter?";
    std::string list;
    std::string text;
    // Button 2, Cancel, is the default while the filter is in use, so a quick Enter does not
    // delete it; the plain confirmation below goes back to button 1.
    int defaultButton = 2;
    // The first use found decides the question: a filter used by both constraints and operator
    // parameters shows only the constraints.
    if (modItemsFilterManagement::FilterInUseForRuleBasedConstraints(prompt_, db_, family_, name, list))
      text = usedIn + "Rule-based Constraints:" + kLineBreak + kLineBreak + list + kLineBreak + kLineBreak +
             "If you delete this Filter, you will damage these Constraints. " + question;
    else if (modItemsFilterManagement::FilterInUseForOperatorParameters(prompt_, db_, name, list))
      text = usedIn + "Operator Parameters:" + kLineBreak + kLineBreak + list + kLineBreak + kLineBreak +
             "If you delete this Filter, you will also damage these Operator Parameters. " + question;
    else {
      text = "Confirm deletion of the Process Items Filter '" + name + "'.";
      defaultButton = 1;
    }
    if (prompt_.Say(text, ui::Buttons::OKCancel, ui::Icon::Question,
                    std::string("Confirm Deletion of ") + kKindWord + " Items Filter", defaultButton) != ui::Answer::OK)
      return;
    if (!modItemsFilterManagement::DeleteItemsFilter(prompt_, db_, core::IsTimesFamily(family_), name)) return;
    RefillFilterList();
    // The refill cannot find the deleted name and falls back to row 0, so the position is restored
    // here. After deleting row 2 the filter that followed it is selected; after deleting the last
    // row, the new last one.
    SelectFilterByIndex(position);
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt_,
                      std::string("Unexpected error in frmItemsFilterManagement while attempting delete of ") +
                          kKindWord + " Items Filter '" + name + "' - " + std::to_string(info.number) + " " +
                          info.description,
                      "Please contact Veltrane!");
  }
}

}  // namespace filters
