#pragma once
// What the process items filter editor decides, without its window: the captions of its three
// modes, the criteria read into its two grids, the snapshot that tells whether the criteria
// changed, the OK button's enabling, the checks of OK and the save through the filter commands,
// and Cancel's question. The window owns the two 7 x 9 criteria grids; the editor reads them
// through CriteriaCells.

#include <string>
#include <vector>

#include "filters/items_filter_commands.h"
#include "platform/prompt/prompt.h"

namespace filters {

enum class ItemsFilterDialogMode { New = 0, Copy = 1, Edit = 2 };

// The window's two criteria grids.
class CriteriaCells {
 public:
  virtual ~CriteriaCells() = default;
  virtual CriteriaGrid Cells(bool included) const = 0;
  // Checks the included grid, then the excluded one, row by row: each valid criterion is
  // normalised; the first invalid one is reported, made the active cell and edited, and False
  // is returned.
  virtual bool ValidateAll() = 0;
};

// A criteria cell's text after "Toggle Not": a leading "Not " (any case) and its blanks removed,
// else "Not " put in front; an empty (or blank) text stays as it is.
std::string ToggleNot(const std::string& cellText);

class ItemsFilterEditor {
 public:
  static constexpr const char* kKindWord = "Process";
  static constexpr const char* kKindPlural = "Processes";

  // Where the window puts the focus after a refused OK.
  enum class Focus { None, Name, Cell };
  struct OkOutcome {
    bool saved = false;
    std::string text;  // the refusal's message; empty when a check or command reported itself
    std::string title;
    ui::Icon icon = ui::Icon::None;
    Focus focus = Focus::None;
  };

  // Speaks through `prompt`: the failures of the read and the save, and Cancel's question.
  explicit ItemsFilterEditor(ui::Prompt& prompt) : prompt_(prompt) {}

  // Set by the caller before SetUp: the text of the label lblTechFilterElsewhere.
  std::string TechFiltersElsewhere;

  // Records the mode and the given texts and reads the comment (Copy and Edit, from the store in
  // the model's database) and the named filter's cells. A failed read of the cells is reported;
  // what was read stays. OK then saves into the model, which must stay open while the editor is
  // shown, by the rules of the family given.
  void SetUp(const database::OpenModel& model, bool timesFamily, ItemsFilterDialogMode mode, const std::string& name,
             const std::string& description, const std::string& comment);
  // Taken once the window's grids hold the cells.
  void TakeSnapshot(const CriteriaCells& cells) { snapshot_ = Snapshot(cells); }

  ItemsFilterDialogMode Mode() const { return mode_; }
  std::string Caption() const;
  std::string Title() const;
  const std::string& GivenName() const { return name_; }
  const std::string& GivenDescription() const { return description_; }
  const std::string& Comment() const { return comment_; }
  const CriteriaGrid& StoredCells(bool included) const { return included ? included_ : excluded_; }

  bool OKEnabled(const std::string& name, const std::string& description) const;
  // OK: the boxes' texts come back trimmed, as the boxes then show them.
  OkOutcome OK(CriteriaCells& cells, std::string& name, std::string& description, std::string& comment);
  // Cancel: False when the user keeps the dialog open.
  bool ConfirmCancel(const CriteriaCells& cells) const;

  bool OKPressed() const { return okPressed_; }
  const std::string& NewItemsFilterName() const { return newName_; }
  bool FilterContentsChanged() const { return contentsChanged_; }

  // The cells' texts in row and column order, included grid first: equal texts, equal snapshots.
  static std::string Snapshot(const CriteriaCells& cells);

 private:
  ui::Prompt& prompt_;
  const database::OpenModel* model_ = nullptr;  // the model of the last SetUp
  bool timesFamily_ = true;
  ItemsFilterDialogMode mode_ = ItemsFilterDialogMode::New;
  std::string name_;
  std::string description_;
  std::string comment_;
  CriteriaGrid included_;
  CriteriaGrid excluded_;
  std::string snapshot_;
  bool okPressed_ = false;
  std::string newName_;
  bool contentsChanged_ = false;
};

}  // namespace filters
