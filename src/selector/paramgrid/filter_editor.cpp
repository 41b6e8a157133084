/*
 * Moves filter criteria between three places: two editable grids, the column filters of a tab's
 * selector, and the stored named filters. Populate comes first, because it sets the pointers to
 * the model, data mode and filters that the later calls dereference. Choosing a filter loads
 * stored cells into the grids, saving writes the grids back in one transaction, and applying
 * copies them into selectors. A text snapshot taken after each load is what later tells edited
 * grids from untouched ones. The data mode is shared by pointer with the page, so a change made
 * here is seen there until it is put back.
 */
#include "selector/paramgrid/filter_editor.h"

#include <algorithm>

#include "core/data_modes.h"
#include "core/error_text.h"
#include "platform/dao/database.h"
#include "core/value_helpers.h"
#include "database/component_lookups.h"
#include "database/filter_criterion.h"
#include "selector/paramgrid/grid_controller.h"
#include "grid/spread_filter_utils.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"
#include "selector/selector_state.h"

namespace grid {

namespace {

constexpr int kBrowseData = 2;
using core::kResults;

// Sets the data page's mode for a scope and gives the old one back however the scope ends.
class DataModeScope {
 public:
  // saved_ copies the old mode while the members are initialised, before the constructor's body
  // overwrites it through the reference.
  DataModeScope(int& dataMode, int mode) : dataMode_(dataMode), saved_(dataMode) { dataMode_ = mode; }
  ~DataModeScope() { dataMode_ = saved_; }
  // A copy would restore the mode a second time from its own destructor, so copying is ruled out.
  DataModeScope(const DataModeScope&) = delete;
  DataModeScope& operator=(const DataModeScope&) = delete;

 private:
  int& dataMode_;
  int saved_;
};

// Tabs and line ends alone do not count as a criterion, but a space does. The test for both modes
// uses this rule, while the row and grid tests below take any non-empty cell.
bool HasCriteria(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c != '\t' && c != '\r' && c != '\n'; });
}

bool ColumnHasCriteria(const SheetGrid& grid, int col) {
  for (int row = 1; row <= grid.MaxRows(); ++row)
    if (HasCriteria(grid.CellText(col, row))) return true;
  return false;
}

bool GridHasText(const SheetGrid& grid) {
  for (int row = 1; row <= grid.MaxRows(); ++row)
    for (int col = 1; col <= grid.MaxCols(); ++col)
      if (!grid.CellText(col, row).empty()) return true;
  return false;
}

// Decides which rows survive when the rows are renumbered. FillFiltersFromGrid and SaveGridCells
// both ask it, so an applied filter and its stored copy drop the same rows.
bool RowHasText(const SheetGrid& grid, int row) {
  for (int col = 1; col <= grid.MaxCols(); ++col)
    if (!grid.CellText(col, row).empty()) return true;
  return false;
}

void ReportWriteFailure(ui::Prompt& prompt, const std::exception& error) {
  prompt.Say("The Filter could not be written to the database: " + core::ErrorOf(error).description, ui::Buttons::OK,
             ui::Icon::Exclamation, "Filter Not Saved");
}

}  // namespace

FilterEditor::FilterEditor(ui::Prompt& prompt, SheetGrid& gridTS, SheetGrid& gridTID, ShowSaveDialog showSaveDialog)
    : prompt_(prompt),
      gridTS_(gridTS),
      gridTID_(gridTID),
      showSaveDialog_(std::move(showSaveDialog)),
      saveDialog_(prompt) {
  // Gives the grids a usable size before the first Populate, which later sets the column count to
  // the number of column filters.
  for (SheetGrid* grid : {&gridTS_, &gridTID_}) {
    grid->SetMaxCols(10);
    grid->SetMaxRows(kCriteriaRows);
  }
}

// Also serves as the reload after a deletion. Without a tab, the filter list, chosen entry,
// description and row comparison keep their earlier values, and just the grids are refilled.
void FilterEditor::Populate(const database::OpenModel& model, int& dataMode, ColumnFilters& filtersTS,
                            ColumnFilters& filtersTID, bool selectAll, selector::SelectorState* tab,
                            std::vector<selector::SelectorState*> selectors) {
  model_ = &model;
  dataMode_ = &dataMode;
  filtersTS_ = &filtersTS;
  filtersTID_ = &filtersTID;
  allItemsSelected_ = selectAll;
  tab_ = tab;
  selectors_ = std::move(selectors);
  // Cancelled is the starting state; SaveAndApply clears it on success, so closing the dialog in
  // another way leaves it set.
  cancelPressed_ = true;
  selectAll_ = false;
  if (tab_) {
    LoadFilterNameList();
    const std::string& name = tab_->FilterName();
    appliedFilter_ = name.empty() ? kNewFilter : name;
    // This must precede the lines below it: it ends in ChooseFilter, which clears the grids and
    // description, resets the row comparison and loads the stored filter. The tab's own settings
    // and column filters are then laid over that result, so what the tab really uses wins over the
    // stored copy.
    SelectName(appliedFilter_);
    SetRowComparison(tab_->FilterRowComp());
    description_ = tab_->FilterDescription();
  }
  FillGridFromFilters(gridTS_, filtersTS);
  FillGridFromFilters(gridTID_, filtersTID);
  // Taken last, so the baseline for unsaved changes is the tab's criteria and not the stored
  // filter loaded on the way.
  TakeSnapshot();
}

bool FilterEditor::InResults() const { return *dataMode_ == kResults; }

// Rebuilds the list for the current data mode and moves the choice back to entry 0, so callers
// select a name again afterwards. The text joined into the query is one of two fixed column names,
// not user input.
void FilterEditor::LoadFilterNameList() {
  list_ = {{kNewFilter, -1}};
  const std::string flag = InResults() ? "FilterResults" : "FilterData";
  for (dao::Reader rows = Db().OpenReader("SELECT FilterID, FilterName FROM tblFilterNames WHERE " + flag +
                                          " = True ORDER BY FilterName");
       rows.Next();)
    list_.push_back({rows.Get(1).TextOr(), rows.GetLong(0)});
  current_ = 0;
}

// A name that is not in this mode's list, such as that of a deleted filter, falls back to entry 0,
// which leaves the grids empty. The search starts at 1 because entry 0 is the new-filter entry,
// and it stops at the first match since index is then no longer 0.
void FilterEditor::SelectName(const std::string& name) {
  int index = 0;
  if (name != kDeletedFilter && name != kNewFilter)
    for (size_t i = 1; i < list_.size() && index == 0; ++i)
      if (list_[i].name == name) index = static_cast<int>(i);
  ChooseFilter(index);
}

// Gives an empty name when the index lies outside the list, as it does before a list has been
// loaded. SaveAndApply treats that like a new filter.
std::string FilterEditor::CurrentName() const {
  return current_ >= 0 && current_ < static_cast<int>(list_.size()) ? list_[static_cast<size_t>(current_)].name : "";
}

// Any text other than the hide option, including an empty one from the database, becomes the
// show-all option, so rowComparison_ holds one of the two known values.
void FilterEditor::SetRowComparison(const std::string& option) {
  rowComparison_ = option == kHideIdenticalRows ? kHideIdenticalRows : kShowAllRows;
}

// Clears everything before loading, because empty cells are not stored and old text would
// otherwise remain in them. Id -1 stops after the clearing. The closing snapshot makes the loaded
// filter count as unchanged.
void FilterEditor::ChooseFilter(int index) {
  current_ = index;
  description_.clear();
  ClearGrid(gridTS_);
  ClearGrid(gridTID_);
  rowComparison_ = kShowAllRows;
  const std::int64_t id = list_.at(static_cast<size_t>(index)).id;
  if (id != -1) {
    dao::Database& db = Db();
    dao::Reader names =
        db.OpenReader("SELECT FilterDescription, FilterCaseComparison FROM tblFilterNames WHERE FilterID = ?", {id});
    if (names.Next()) {
      description_ = names.Get(0).TextOr();
      SetRowComparison(names.Get(1).TextOr());
    }
    bool hiddenCriteria = false;
    for (dao::Reader cells = db.OpenReader("SELECT TimeSeries, Row, Col, Text FROM tblFilterCells WHERE FilterID = ?",
                                           {id});
         cells.Next();) {
      // A null TimeSeries value sends the cell to the TID grid. The query gives the row before the
      // column, while SetCellText takes the column first: a true TimeSeries with Row 1 and Col 3
      // fills column 3, row 1 of the TS grid.
      const bool timeSeries = !cells.IsNull(0) && cells.GetLong(0) != 0;
      const int col = static_cast<int>(cells.GetLong(2));
      const std::string text = cells.Get(3).TextOr();
      (timeSeries ? gridTS_ : gridTID_).SetCellText(col, static_cast<int>(cells.GetLong(1)), text);
      // Collected over all cells, so the user gets one message per load however many hidden cells
      // hold text.
      hiddenCriteria = hiddenCriteria || (IsHiddenCriteriaColumn(col) && !text.empty());
    }
    // tab_ can be used here without a check, because IsHiddenCriteriaColumn is false when there is
    // no tab and the flag then stays unset.
    if (hiddenCriteria)
      prompt_.Say("Hidden Criteria In Filter", ui::Buttons::OK, ui::Icon::Information, tab_->ComponentDescription());
  }
  TakeSnapshot();
}

// Without a tab no column is hidden.
bool FilterEditor::IsHiddenCriteriaColumn(int col) const {
  return (col == kRegion2Column || col == kItem5Column || col == kItem6Column) && tab_ && !tab_->TimesFamily() &&
         !tab_->IsOnTradeTab();
}

// Grid columns count from 1 and filters from 0, so the filter at position 0 fills column 1. Column
// 0 and the captions are headers, outside the block that ClearGrid empties.
void FilterEditor::FillGridFromFilters(SheetGrid& grid, const ColumnFilters& filters) {
  const int cols = static_cast<int>(filters.Count());
  grid.SetMaxCols(cols);
  grid.SetMaxRows(kCriteriaRows);
  const std::string lookFor = "Look for:";
  grid.SetRowHeaderText(1, lookFor);
  for (int row = 2; row <= kCriteriaRows; ++row) grid.SetRowHeaderText(row, "or:");
  // Its width counts digits, wider than the heading's letters.
  grid.SetColWidth(0, std::max(grid.ColWidth(0), static_cast<double>(lookFor.size())));
  for (int col = 1; col <= cols; ++col) {
    const DisplayFilter& filter = filters.At(static_cast<size_t>(col - 1));
    grid.SetColumnCaption(col, filter.FilterName());
    if (col > 1) grid.SetColWidth(col, grid.ColWidth(1));
    for (int row = 1; row <= kCriteriaRows; ++row) grid.SetCellText(col, row, filter.FilterRows(row));
    // Set for hidden and visible columns alike, so a column hidden for an earlier tab appears
    // again when the next one shows it.
    grid.SetColumnHidden(col, IsHiddenCriteriaColumn(col));
  }
}

// Closes the gaps between criteria rows: text in grid rows 2 and 5 ends up in filter rows 1 and 2.
// The old rows are cleared first, since the new criteria may take fewer rows than the old ones.
// Empty cells in a kept row are passed on too, so the columns of one row stay together.
void FilterEditor::FillFiltersFromGrid(const SheetGrid& grid, ColumnFilters& filters) {
  for (size_t i = 0; i < filters.Count(); ++i) filters.Item(filters.At(i).ItemName()).ClearFilterRows();
  int stored = 0;
  for (int row = 1; row <= grid.MaxRows(); ++row) {
    if (!RowHasText(grid, row)) continue;
    ++stored;
    for (size_t i = 0; i < filters.Count(); ++i)
      filters.Item(filters.At(i).ItemName()).SetFilterRows(stored, grid.CellText(static_cast<int>(i) + 1, row));
  }
  // Without a criterion row the grid is not filtered: no single filter text stays from before.
  if (stored == 0)
    for (size_t i = 0; i < filters.Count(); ++i) filters.Item(filters.At(i).ItemName()).SetFilter("");
}

// Copies the criteria and options but not the filter's name, which SaveAndApply sets itself. A
// selector that lacks one of the two tables is updated for the other alone.
void FilterEditor::ApplyFilterToSelector(selector::SelectorState& selector) const {
  selector.SetFilterDescription(description_);
  selector.SetFilterRowComp(rowComparison_);
  selector.SetFilterIsBothModes(IsFilterForBothModes());
  if (CTable* ts = selector.FindCtable("vasT")) FillFiltersFromGrid(gridTS_, ts->Filters());
  if (CTable* tid = selector.FindCtable("vasTID")) FillFiltersFromGrid(gridTID_, tid->Filters());
}

// Covers the row comparison and both grids but not the description, so an edit to the description
// alone does not count as a change to the filter.
std::string FilterEditor::Snapshot() const {
  return rowComparison_ + gridTS_.BlockText(1, 1, gridTS_.MaxCols(), gridTS_.MaxRows()) +
         gridTID_.BlockText(1, 1, gridTID_.MaxCols(), gridTID_.MaxRows());
}

bool FilterEditor::ConfirmClose() {
  if (Snapshot() == snapshot_) return true;
  return prompt_.Say(
             "Changes have been made to the Filter. Are you sure you want to close without "
             "saving first?",
             ui::Buttons::YesNo, ui::Icon::Question, "Changes Made") == ui::Answer::Yes;
}

bool FilterEditor::CheckCriterion(std::string& criterion, int kind) {
  return modUtilities::TranslateFilterCriterion(criterion, kind, nullptr);
}

// The row comparison counts as content: with blank grids and identical rows hidden, the filter is
// not empty and can be saved.
bool FilterEditor::IsFilterEmpty() const {
  return rowComparison_ == kShowAllRows && !GridHasText(gridTS_) && !GridHasText(gridTID_);
}

// One criterion in column 1 or 2 of either grid is enough for false; text in column 3 alone gives
// true. The result sets the mode flags in the database and decides whether a filter used in the
// other mode may be overwritten.
bool FilterEditor::IsFilterForBothModes() const {
  for (const SheetGrid* grid : {&gridTS_, &gridTID_})
    if (ColumnHasCriteria(*grid, 1) || ColumnHasCriteria(*grid, 2)) return false;
  return true;
}

// Checks the criteria, then shows the save dialog until a name is accepted, the user gives up or
// the write fails. A name conflict or a declined confirmation goes round again.
bool FilterEditor::SaveFilter(bool apply, bool selectAll) {
  if (IsFilterEmpty()) {
    prompt_.Say("You cannot save an empty Filter!", ui::Buttons::OK, ui::Icon::Exclamation, "Empty Filter");
    return false;
  }
  // The TID grid is checked only after the TS grid has passed, so the user deals with one grid's
  // message at a time.
  if (!modSpreadFilterUtils::ValidateAllFilterCells(prompt_, gridTS_, validating_, CheckCriterion) ||
      !modSpreadFilterUtils::ValidateAllFilterCells(prompt_, gridTID_, validating_, CheckCriterion))
    return false;
  const int mode = *dataMode_;
  const std::string plural = tab_ ? basGlob::GetComponentPlural(*model_, tab_->ComponentChar()) : "";
  const std::string modeWord = modUtilities::GetDataModeWord(mode);
  // Set before the loop, so another round does not put the old name and description over what the
  // user has entered.
  saveDialog_.SetFilterName(CurrentName());
  saveDialog_.SetFilterDescription(description_);
  for (;;) {
    saveDialog_.SetNamedFilterSource(Db(), mode == kResults);
    showSaveDialog_(saveDialog_, apply, selectAll, plural, modeWord);
    const std::string name = saveDialog_.FilterName();
    // Looks the name up without regard to data mode. That is how a name missing from this mode's
    // list is still found to be in use.
    const dao::Value found = Db().Scalar("SELECT FilterID FROM tblFilterNames WHERE FilterName = ?", {name});
    const std::int64_t id = found.IsNullOrEmpty() ? -1 : found.ToLong();
    if (saveDialog_.ApplyTempPressed()) {
      // A temporary save under an existing name replaces its criteria and mode flags but leaves
      // its stored name and description alone.
      if (!WriteFilter(id, name, saveDialog_.FilterDescription(), id != -1)) return false;
    } else if (saveDialog_.SavePressed()) {
      const int otherMode = mode == kResults ? kBrowseData : kResults;
      // Stays at zero for a name that was not picked from the list, so a new filter skips the
      // propagation below.
      Places places;
      if (saveDialog_.FilterNameSelectedFromList()) {
        if (!ConfirmUpdateOfSpecifiedFilter(name, otherMode, places)) continue;
      } else if (id != -1) {
        prompt_.Say("The Name '" + name + "' is already being used for a " + modUtilities::GetDataModeWord(otherMode) +
                        " mode Filter. Please enter another name.",
                    ui::Buttons::OK, ui::Icon::Exclamation, "Cannot Save Filter");
        continue;
      }
      if (!WriteFilter(id, name, saveDialog_.FilterDescription(), false)) return false;
      if (places.count > 0) {
        PropagateToSelectors(name);
        // Shown for a plain save when the current tab and mode is the one place affected. With
        // more places, the confirmation question has already told the user.
        if (!apply && places.current && places.count == 1)
          prompt_.Say("The Specified Filter for the current tab and data mode has been updated.", ui::Buttons::OK,
                      ui::Icon::Information, "Filter Updated");
      }
    } else {
      return false;
    }
    LoadFilterNameList();
    // Reads the stored filter back into the grids, so they show the renumbered rows, and takes a
    // new snapshot, so closing right after a save asks nothing.
    SelectName(name);
    return true;
  }
}

// Handles three cases: id -1 inserts a name row, keepNameRow updates the options alone, and
// otherwise the name and description are replaced as well.
bool FilterEditor::WriteFilter(std::int64_t id, const std::string& name, const std::string& description,
                               bool keepNameRow) {
  const bool both = IsFilterForBothModes();
  const bool results = InResults();
  dao::Database& db = Db();
  try {
    dao::TransactionGuard transaction(db);
    // The order is FilterData, then FilterResults. The current mode's flag is true in either case,
    // so the saved filter can be found in the reloaded list. In results mode with a criterion in
    // column 2, both is false and the flags are false, true.
    const dao::Value flags[] = {dao::Value(results ? both : true), dao::Value(results ? true : both)};
    if (id == -1) {
      db.Execute("INSERT INTO tblFilterNames (FilterName, FilterDescription, FilterCaseComparison, FilterData, "
                 "FilterResults) VALUES (?, ?, ?, ?, ?)",
                 {name, description.empty() ? dao::Value::Null() : dao::Value(description), rowComparison_, flags[0],
                  flags[1]});
      // Read before the cells are inserted, because those inserts would change the last row id and
      // the cells need the id of the name row.
      id = db.LastInsertRowId();
    } else if (keepNameRow) {
      db.Execute("UPDATE tblFilterNames SET FilterCaseComparison = ?, FilterData = ?, FilterResults = ? "
                 "WHERE FilterID = ?",
                 {rowComparison_, flags[0], flags[1], id});
    } else {
      db.Execute("UPDATE tblFilterNames SET FilterName = ?, FilterDescription = ?, FilterCaseComparison = ?, "
                 "FilterData = ?, FilterResults = ? WHERE FilterID = ?",
                 {name, description.empty() ? dao::Value::Null() : dao::Value(description), rowComparison_, flags[0],
                  flags[1], id});
    }
    // The old cells are removed in full, since a filter that now has fewer criteria would
    // otherwise keep some of them.
    db.Execute("DELETE FROM tblFilterCells WHERE FilterID = ?", {id});
    SaveGridCells(gridTS_, id, true);
    SaveGridCells(gridTID_, id, false);
    transaction.Commit();
  } catch (const std::exception& error) {
    ReportWriteFailure(prompt_, error);
    return false;
  }
  return true;
}

// Runs inside WriteFilter's transaction and numbers rows as FillFiltersFromGrid does. Empty cells
// are skipped but keep their column number, so text in columns 1 and 3 is stored as Col 1 and 3.
void FilterEditor::SaveGridCells(const SheetGrid& grid, std::int64_t id, bool timeSeries) const {
  dao::Statement insert = Db().Prepare(
      "INSERT INTO tblFilterCells (FilterID, TimeSeries, Row, Col, Text) VALUES (?, ?, ?, ?, ?)");
  int stored = 0;
  for (int row = 1; row <= grid.MaxRows(); ++row) {
    if (!RowHasText(grid, row)) continue;
    ++stored;
    for (int col = 1; col <= grid.MaxCols(); ++col) {
      const std::string text = grid.CellText(col, row);
      if (text.empty()) continue;
      insert.BindAll({id, timeSeries, stored, col, text});
      insert.Run();
    }
  }
}

// Counts tab and mode pairs, so one tab that uses the filter in both modes counts as 2. A count of
// 0, or of 1 for the current tab and mode, passes without a question.
bool FilterEditor::ConfirmUpdateOfSpecifiedFilter(const std::string& name, int otherMode, Places& places) const {
  const int mode = *dataMode_;
  places = {};
  for (const selector::SelectorState* selector : selectors_) {
    if (selector->FilterNameForDataMode(otherMode) == name) {
      // Saving would clear the other mode's flag and drop the filter from that mode's list while a
      // tab there still names it, so the save is refused.
      if (!IsFilterForBothModes()) {
        prompt_.Say("You are trying to change Filter '" + name + "' from a 'Data & Results' Filter to a '" +
                        modUtilities::GetDataModeWord(mode) +
                        " Only' Filter. This is not allowed because this Filter is the Specified Filter "
                        "on a " +
                        modUtilities::GetDataModeWord(otherMode) +
                        " tab. \n\nPlease enter another name for this Filter.",
                    ui::Buttons::OK, ui::Icon::Exclamation, "Cannot Save Filter");
        return false;
      }
      ++places.count;
    }
    if (selector->FilterNameForDataMode(mode) == name) ++places.count;
  }
  places.current = tab_ && tab_->FilterNameForDataMode(mode) == name;
  if (places.count > 0 && (!places.current || places.count != 1)) {
    const std::string question =
        "This Filter is the Specified Filter in " + std::to_string(places.count) + " place(s) " +
        (places.current ? "including for the current data mode and tab." : "for other data modes and/or tabs.") +
        "\n\nIf you save with the current Name, the updated Filter settings will be applied when you return to these "
        "other data modes and/or tabs.\n\nAre you sure that you want the Filter to be updated with the current Name?";
    if (prompt_.Say(question, ui::Buttons::OKCancel, ui::Icon::Question, "Save And Update Filter?") ==
        ui::Answer::Cancel)
      return false;
  }
  return true;
}

// Pushes the grids' criteria into the tabs that name the filter, in both modes. The calls in the
// loop take no mode argument, so the shared mode is switched for each pass and restored after it.
void FilterEditor::PropagateToSelectors(const std::string& name) const {
  for (int mode : {kBrowseData, kResults}) {
    const DataModeScope scope(*dataMode_, mode);
    for (selector::SelectorState* selector : selectors_)
      if (selector->FilterName() == name) ApplyFilterToSelector(*selector);
  }
}

bool FilterEditor::SaveAndApply(bool selectAll) {
  if (IsFilterEmpty()) {
    prompt_.Say("You cannot apply an empty filter!", ui::Buttons::OK, ui::Icon::Exclamation, "Empty Filter");
    return false;
  }
  const std::string name = CurrentName();
  // An unchanged named filter is applied without a write. A changed, new or nameless one must be
  // saved first, and a failed or cancelled save leaves the tab as it was.
  if ((Snapshot() != snapshot_ || name == kNewFilter || name.empty()) && !SaveFilter(true, selectAll)) return false;
  if (tab_) {
    ApplyFilterToSelector(*tab_);
    // The name is read again because SaveFilter may have stored the filter under another one,
    // which the local copy does not show.
    tab_->SetFilterName(CurrentName());
  }
  cancelPressed_ = false;
  selectAll_ = selectAll;
  return true;
}

void FilterEditor::DeleteFilter() {
  const std::string name = CurrentName();
  if (current_ <= 0 || name.empty()) return;
  const int mode = *dataMode_;
  int places = 0;
  for (const selector::SelectorState* selector : selectors_)
    places += (selector->FilterNameForDataMode(kBrowseData) == name) + (selector->FilterNameForDataMode(kResults) == name);
  const bool current = tab_ && tab_->FilterNameForDataMode(mode) == name;
  std::string question = "Confirm deletion of Filter '" + name + "'.";
  if (places > 0) {
    question += "\n\nNote: This Filter is the Specified Filter ";
    if (current)
      question += (places > 1 ? "in " + std::to_string(places) + " place(s) including " : std::string()) +
                  "for the current data mode and tab.";
    else
      question += "in " + std::to_string(places) + " place(s) for other data modes and/or tabs.";
  }
  if (prompt_.Say(question, ui::Buttons::OKCancel, ui::Icon::Question, "Delete Filter?") != ui::Answer::OK) return;
  const std::int64_t id = list_[static_cast<size_t>(current_)].id;
  dao::Database& db = Db();
  try {
    dao::TransactionGuard transaction(db);
    // The cells go before the name row they refer to, and both deletions share one transaction.
    db.Execute("DELETE FROM tblFilterCells WHERE FilterID = ?", {id});
    db.Execute("DELETE FROM tblFilterNames WHERE FilterID = ?", {id});
    transaction.Commit();
  } catch (const std::exception& error) {
    prompt_.Say("The Filter could not be deleted: " + core::ErrorOf(error).description, ui::Buttons::OK,
                ui::Icon::Exclamation, "Filter Not Deleted");
    return;
  }
  // Reached after the commit, so a failed deletion leaves the tabs' filter names untouched.
  for (selector::SelectorState* selector : selectors_)
    for (int each : {kBrowseData, kResults})
      if (selector->FilterNameForDataMode(each) == name) selector->SetFilterNameForDataMode(each, kDeletedFilter);
  // Reloads the list and refills the grids from the tab's column filters, which the deletion did
  // not change. The selectors are passed by value, so the member is copied before Populate assigns
  // to it.
  Populate(*model_, *dataMode_, *filtersTS_, *filtersTID_, allItemsSelected_, tab_, selectors_);
}

// Blank cells are copied too, replacing TID text. Column 2 is left out, so the TID grid keeps its
// own Parameter criteria.
void FilterEditor::CopyTSToTID() {
  for (int row = 1; row <= gridTID_.MaxRows(); ++row)
    for (int col = 1; col <= gridTID_.MaxCols(); ++col)
      if (col != 2) gridTID_.SetCellText(col, row, gridTS_.CellText(col, row));
}

void FilterEditor::ClearGrid(SheetGrid& grid) { grid.ClearBlockText(1, 1, grid.MaxCols(), grid.MaxRows()); }

}  // namespace grid
