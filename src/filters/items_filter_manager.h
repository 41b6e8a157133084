#pragma once
// What the process items filter list decides, without its window: the filters of the model
// database in name order, the selected one and the buttons it allows, New, Copy, Edit and Delete
// through the editor and the filter commands, the refusals of a deletion by the place that opened
// the list, and the renaming of the four current-filter names after an edit.
//
// Caller codes: "T" technology tab, "P" parameter tab in a data mode, "R" parameter tab in
// results mode, "OPF" operator-parameter dialog; any other code has no caller-specific checks.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "filters/items_filter_editor.h"
#include "platform/dao/database.h"
#include "scenarios/selection/selection.h"

namespace filters {

inline constexpr const char* kDefaultItemsFilter = "_ALLPROC";

struct ItemsFilterRow {
  std::string name;
  std::string description;
  std::string modified;  // "yyyy/mm/dd hh:nn"
  int icon = 30;         // of ilContactImages
};

// Shows the editor modally, set up for the mode and texts with the elsewhere text, and answers
// it once closed.
using ItemsFilterEditorOpener =
    std::function<const ItemsFilterEditor&(ItemsFilterDialogMode mode, const std::string& name,
                                           const std::string& description, const std::string& elsewhere)>;

// What an edit changes in the item selectors when the filter's criteria changed: the technology
// tab's list is marked out of date ("T"), the parameter tabs' selectors ("P", "R") rebuild their
// named-filter list.
struct SelectorRefresh {
  std::function<void()> MarkTechnologyTabDirty;
  std::function<void(const char* component)> RebuildNamedFilters;
};

class ItemsFilterManager {
 public:
  static constexpr const char* kKindWord = "Process";

  // The list of the filters in `db`; the selection holds the technology tab's current filter, the
  // family's rule columns the rule-based constraints that may use a filter. Speaks through `prompt`.
  ItemsFilterManager(ui::Prompt& prompt, dao::Database& db, scenarios::Selection& selection,
                     const core::FamilyConstants& family)
      : prompt_(prompt), db_(db), selection_(selection), family_(family) {}

  // Set by the caller before Load; SelectedItem also answers the filter selected at the close.
  std::string ComponentTabCalling;
  std::string SelectedItem;
  bool ApplyFilterPressed = false;

  // Form_Load: ApplyFilterPressed False and the list filled, SelectedItem (or the first) selected.
  void Load();
  static std::string Caption();
  static std::string ListLabel();

  const std::vector<ItemsFilterRow>& Rows() const { return rows_; }
  std::optional<std::size_t> Selected() const { return selected_; }
  bool CopyEnabled() const { return selected_.has_value(); }
  bool ApplyEnabled() const { return selected_.has_value(); }
  bool DeleteEnabled() const { return selected_ && rows_[*selected_].name != kDefaultItemsFilter; }
  bool EditEnabled() const { return DeleteEnabled(); }

  void RefillFilterList();
  void ItemClick(std::size_t row);
  void SelectFilterByName(const std::string& name);
  // The row at the 0-based position, or the last one; nothing with an empty list.
  void SelectFilterByIndex(std::size_t row);

  void cmdNew_Click(const ItemsFilterEditorOpener& edit);
  void cmdCopy_Click(const ItemsFilterEditorOpener& edit);
  void cmdEdit_Click(const ItemsFilterEditorOpener& edit, const SelectorRefresh& refresh);
  void cmdDelete_Click();
  void cmdLoadOrSave_Click() { ApplyFilterPressed = true; }

  // "Also current Tech Filter on ..., where editing changes will automatically be applied." for
  // the places other than the caller where the filter is current; empty when there are none.
  std::string BuildFilterElsewhereText(const std::string& name) const;
  // Renames each current-filter name equal to the old name; with changed criteria the selectors
  // that list by it are told.
  void RenameCurrentFilters(const std::string& oldName, const std::string& newName, bool contentsChanged,
                            const SelectorRefresh& refresh);

 private:
  // The text after the name of the refusal to delete a filter current elsewhere; empty when allowed.
  std::string DeletionRefusal(const std::string& name) const;

  ui::Prompt& prompt_;
  dao::Database& db_;
  scenarios::Selection& selection_;
  const core::FamilyConstants& family_;
  std::vector<ItemsFilterRow> rows_;
  std::optional<std::size_t> selected_;
};

}  // namespace filters
