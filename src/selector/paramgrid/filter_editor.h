#pragma once
// What the TS and TID filter dialog does, without its window: two criteria grids (the facade,
// unbound, 20 rows by one column per column filter), the list of named filters of the current
// data mode, the row comparison option, and the named filters kept in tblFilterNames and
// tblFilterCells. It fills itself from a tab's column filters, saves and loads named filters,
// applies the criteria to the tab's selector (and to every tab that specifies a filter that is
// saved again), and deletes named filters.
//
// In a database of the other model family the criteria columns Region2, Item5 and Item6 are
// hidden except on the trade tab, and loading a filter with criteria there tells the user.
//
// Stored cells are renumbered on saving: the rows of a grid that hold any criterion become rows
// 1, 2, 3 ... in their order. A filter is offered in both modes when it restricts only regions
// and items (no criterion in the CaseScenario and Parameter columns).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "database/open_model.h"
#include "grid/display_filter.h"
#include "grid/filter_save.h"
#include "grid/sheet_grid.h"
#include "platform/dao/keyed_collection.h"

namespace dao {
class Database;
}
namespace ui {
class Prompt;
}
namespace selector {
class SelectorState;
}

namespace grid {

using ColumnFilters = dao::KeyedCollection<DisplayFilter>;

class FilterEditor {
 public:
  static constexpr int kCriteriaRows = 20;
  // Criteria columns: 1 CaseScenario, 2 Parameter, 3 Region, 4 Region2, 5 to 10 Item1 to Item6.
  static constexpr int kRegion2Column = 4;
  static constexpr int kItem5Column = 9;
  static constexpr int kItem6Column = 10;
  static constexpr const char* kNewFilter = "<New Filter>";
  static constexpr const char* kDeletedFilter = "<Filter Deleleted>";
  static constexpr const char* kShowAllRows = "Show All Rows";
  static constexpr const char* kHideIdenticalRows = "Hide Identical Rows";

  // Shows the save dialog modally for a save (apply False) or an apply, with the tab's component
  // plural and the data mode word; the dialog's own Prepare is the caller's to run.
  using ShowSaveDialog = std::function<void(FilterSave& dialog, bool apply, bool selectAll,
                                            const std::string& componentPlural, const std::string& dataModeWord)>;

  struct ListEntry {
    std::string name;
    std::int64_t id = -1;  // -1 for "<New Filter>"
  };

  // The criteria grids are the window's (or a test's); they outlive the editor. Every question and
  // message goes through `prompt`.
  FilterEditor(ui::Prompt& prompt, SheetGrid& gridTS, SheetGrid& gridTID, ShowSaveDialog showSaveDialog);

  SheetGrid& GridTS() { return gridTS_; }
  SheetGrid& GridTID() { return gridTID_; }
  // Cleared whenever a criteria grid gets the focus; set while a criteria message or the zoom
  // dialog is open.
  bool& Validating() { return validating_; }
  // How the criteria grids check a cell: every column takes the general value criteria, which the
  // parser checks without the model.
  static bool CheckCriterion(std::string& criterion, int kind);

  // Stores the model, the data page's mode, the tab's column filters and selectors and fills
  // everything from them; all of them outlive the dialog's showing.
  void Populate(const database::OpenModel& model, int& dataMode, ColumnFilters& filtersTS, ColumnFilters& filtersTID,
                bool selectAll, selector::SelectorState* tab, std::vector<selector::SelectorState*> selectors);

  // The filter list and its chosen entry; choosing loads the named filter into the grids.
  const std::vector<ListEntry>& FilterList() const { return list_; }
  int CurrentIndex() const { return current_; }
  std::string CurrentName() const;
  void ChooseFilter(int index);
  bool DeleteEnabled() const { return current_ > 0; }
  bool SaveApplyEnabled() const { return !allItemsSelected_; }

  const std::string& AppliedFilter() const { return appliedFilter_; }
  const std::string& Description() const { return description_; }
  void SetDescription(const std::string& text) { description_ = text; }
  const std::string& RowComparison() const { return rowComparison_; }
  void SetRowComparison(const std::string& option);

  // The unsaved-changes rule of every close: False when the user keeps the dialog open.
  bool ConfirmClose();
  // "Save": True when a save or temporary save completed.
  bool SaveFilter(bool apply, bool selectAll);
  // "Save && Apply" (selectAll False) and "Save && Apply with Select All": True closes the dialog.
  bool SaveAndApply(bool selectAll);
  void DeleteFilter();
  void CopyTSToTID();
  static void ClearGrid(SheetGrid& grid);

  bool IsFilterEmpty() const;
  bool IsFilterForBothModes() const;

  bool CancelPressed() const { return cancelPressed_; }
  bool SelectAll() const { return selectAll_; }
  const std::string& RowCompOption() const { return rowComparison_; }

 private:
  dao::Database& Db() const { return database::DatabaseOf(*model_); }
  // What the overwrite confirmation found: how many places specify the filter, whether the
  // current tab and mode is one of them.
  struct Places {
    int count = 0;
    bool current = false;
  };

  bool InResults() const;
  void LoadFilterNameList();
  void SelectName(const std::string& name);
  void FillGridFromFilters(SheetGrid& grid, const ColumnFilters& filters);
  // Region2, Item5 and Item6 in a database of the other family, except on the trade tab.
  bool IsHiddenCriteriaColumn(int col) const;
  static void FillFiltersFromGrid(const SheetGrid& grid, ColumnFilters& filters);
  void ApplyFilterToSelector(selector::SelectorState& selector) const;
  std::string Snapshot() const;
  void TakeSnapshot() { snapshot_ = Snapshot(); }
  // False after "Cannot Save Filter" or a Cancel.
  bool ConfirmUpdateOfSpecifiedFilter(const std::string& name, int otherMode, Places& places) const;
  void PropagateToSelectors(const std::string& name) const;
  // Writes the name row and the cells in one transaction; False after reporting a failure.
  bool WriteFilter(std::int64_t id, const std::string& name, const std::string& description, bool keepNameRow);
  void SaveGridCells(const SheetGrid& grid, std::int64_t id, bool timeSeries) const;

  ui::Prompt& prompt_;
  SheetGrid& gridTS_;
  SheetGrid& gridTID_;
  ShowSaveDialog showSaveDialog_;
  FilterSave saveDialog_;
  const database::OpenModel* model_ = nullptr;
  int* dataMode_ = nullptr;
  ColumnFilters* filtersTS_ = nullptr;
  ColumnFilters* filtersTID_ = nullptr;
  selector::SelectorState* tab_ = nullptr;
  std::vector<selector::SelectorState*> selectors_;
  std::vector<ListEntry> list_;
  int current_ = 0;
  std::string appliedFilter_;
  std::string description_;
  std::string rowComparison_ = kShowAllRows;
  std::string snapshot_;
  bool validating_ = false;
  bool allItemsSelected_ = false;
  bool cancelPressed_ = true;
  bool selectAll_ = false;
};

}  // namespace grid
