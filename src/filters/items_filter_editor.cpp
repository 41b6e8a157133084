/*
 * Holds the state behind the items filter dialog and decides what its OK and Cancel do. SetUp must
 * run first: it fixes the mode, name and model the other methods rely on and, for Copy and Edit,
 * loads the stored cells into two grids. OK checks the cells and the name in turn, hands the grids
 * to the command for the mode, and records the result only once that command succeeds. OK and
 * ConfirmCancel detect changes by comparing the current cells with snapshot_, which must hold the
 * starting cells by then.
 */
#include "filters/items_filter_editor.h"

#include <exception>

#include "core/line_break.h"
#include "core/text_helpers.h"
#include "core/value_helpers.h"
#include "filters/filter_failure.h"
#include "filters/items_filter_cells.h"
#include "platform/dao/db_error.h"
#include "platform/dao/recordset.h"

namespace filters {

namespace {

// Creates all seven rows up front, each with nine empty texts, so SetUp can assign to a cell by
// index without growing the grid.
CriteriaGrid EmptyGrid() { return CriteriaGrid(modRatRule::kFilterGridRows); }

std::string KindText(const char* lead, const char* tail) {
  return std::string(lead) + ItemsFilterEditor::kKindWord + tail;
}

}  // namespace

// Works on the trimmed text: "COAL" becomes "Not COAL", and "Not COAL" loses its keyword again. A
// cell of blanks only is returned exactly as it came, so no lone "Not" can arise.
std::string ToggleNot(const std::string& cellText) {
  std::string text = modUtilities::TrimBlanks(cellText);
  if (text.empty()) return cellText;
  if (modUtilities::StripLeadingKeyword(text, "Not")) return text;
  return "Not " + text;
}

void ItemsFilterEditor::SetUp(const database::OpenModel& model, bool timesFamily, ItemsFilterDialogMode mode,
                              const std::string& name, const std::string& description, const std::string& comment) {
  // Only the address is kept, and OK uses it later, so the model must outlive the editor's use.
  model_ = &model;
  dao::Database& db = database::DatabaseOf(model);
  timesFamily_ = timesFamily;
  okPressed_ = false;
  contentsChanged_ = false;
  newName_.clear();
  mode_ = mode;
  name_ = name;
  description_ = description;
  comment_ = comment;
  included_ = EmptyGrid();
  excluded_ = EmptyGrid();
  // A new filter has nothing stored, so it keeps the empty grids and the comment passed in. For
  // Copy and Edit the stored comment replaces that argument.
  if (mode == ItemsFilterDialogMode::New) return;
  comment_ = modItemsFilterManagement::GetItemsFilterComment(db, "-", name).TextOr();
  try {
    dao::Reader cells =
        db.OpenReader("SELECT Included, Row, Col, Text FROM tblItemsFiltersCells WHERE Region = '-' AND Item = ?",
                      {dao::Value(name)});
    while (cells.Next()) {
      const long long row = cells.GetLong(1), col = cells.GetLong(2);
      // Checked before indexing, because a position outside the 7 x 9 grid would write past the
      // arrays. Stored positions count from 1: row 2, column 5 goes to [1][4].
      if (row < 1 || row > modRatRule::kFilterGridRows || col < 1 || col > modRatRule::kFilterGridColumns)
        throw dao::DbError(dao::err::kSubscriptOutOfRange, "Subscript out of range");
      (cells.GetLong(0) != 0 ? included_ : excluded_)[row - 1][col - 1] =
          cells.IsNull(3) ? std::string() : std::string(cells.GetText(3));
    }
  } catch (const std::exception& error) {
    ShowFilterFailure(prompt_, "Unexpected error in frmItemsFilter::PopulateSpreadCellsFromDatabase - ", error);
  }
}

std::string ItemsFilterEditor::Caption() const {
  switch (mode_) {
    case ItemsFilterDialogMode::Copy: return KindText("Copy ", " Items Filter");
    case ItemsFilterDialogMode::Edit: return KindText("Edit ", " Items Filter");
    default: return KindText("New ", " Items Filter");
  }
}

std::string ItemsFilterEditor::Title() const {
  // Names the filter being copied or edited on a second line; the title for New leaves it out,
  // having no source filter.
  const std::string source = kLineBreak + name_ + ": " + description_;
  switch (mode_) {
    case ItemsFilterDialogMode::Copy:
      return KindText("Enter new Name, Description, Comment and optionally modify Filter for copy of ", " Items Filter") +
             source;
    case ItemsFilterDialogMode::Edit:
      return KindText("Edit Name or Description or Comment, or optionally modify Filter for ", " Items Filter") + source;
    default: return KindText("Enter Name, Description, Comment and Specify Filter for New ", " Items Filter");
  }
}

// A copy needs both a new name and a new description. Copying "COALP" as "COALP2" with the
// description unchanged keeps the button off. Surrounding blanks do not count as a difference.
bool ItemsFilterEditor::OKEnabled(const std::string& name, const std::string& description) const {
  const std::string trimmedName = modUtilities::TrimBlanks(name), trimmedDescription = modUtilities::TrimBlanks(description);
  if (trimmedName.empty() || trimmedDescription.empty()) return false;
  if (mode_ != ItemsFilterDialogMode::Copy) return true;
  return trimmedName != name_ && trimmedDescription != description_;
}

ItemsFilterEditor::OkOutcome ItemsFilterEditor::OK(CriteriaCells& cells, std::string& name, std::string& description,
                                                   std::string& comment) {
  // Only the included side must hold something; an empty excluded side is allowed.
  bool includedEmpty = true;
  for (const auto& row : cells.Cells(true))
    for (const std::string& cell : row)
      if (!cell.empty()) includedEmpty = false;
  if (includedEmpty)
    return {false, std::string("You cannot save a Filter where the ") + kKindPlural + " to be Included spread is empty!",
            "Cannot Save Filter where Included Spread is Empty", ui::Icon::Exclamation, Focus::None};
  // The outcome carries no message here, only the request to put the focus on a cell.
  if (!cells.ValidateAll()) return {false, "", "", ui::Icon::None, Focus::Cell};

  // The three texts are the caller's own and are trimmed in place, so they stay trimmed even if a
  // later check refuses the save. Trimming first also lets " Coal" pass the first-letter test.
  name = modUtilities::TrimBlanks(name);
  if (!modUtilities::StartsWithCapitalLetter(name))
    return {false, "Name for a Filter must begin with an alphabetic character.", "", ui::Icon::Information, Focus::Name};
  description = modUtilities::TrimBlanks(description);
  comment = modUtilities::TrimBlanks(comment);

  std::string components;
  // An edit that keeps its name skips the lookup, since the filter's own items would otherwise be
  // reported as a conflict.
  if ((mode_ != ItemsFilterDialogMode::Edit || name != name_) &&
      modItemsFilterManagement::NameAlreadyUsedInDatabase(prompt_, *model_, name, components))
    return {false,
            std::string("The Items Filter Name you have chosen is already being used ") +
                "in the database for the following components:" + kLineBreak + kLineBreak + components + kLineBreak +
                kLineBreak + "Please choose a different Name and try again.",
            "Items Filter Name Already Being Used", ui::Icon::Exclamation, Focus::Name};

  // Read after ValidateAll, so the grids saved are those that passed it.
  const CriteriaGrid included = cells.Cells(true), excluded = cells.Cells(false);
  bool saved = false;
  switch (mode_) {
    case ItemsFilterDialogMode::New:
      saved =
          modItemsFilterManagement::NewItemsFilter(prompt_, *model_, included, excluded, name, description, comment);
      break;
    case ItemsFilterDialogMode::Copy:
      saved = modItemsFilterManagement::CopyItemsFilter(prompt_, *model_, included, excluded, name_, name, description,
                                                        comment);
      break;
    case ItemsFilterDialogMode::Edit:
      saved = modItemsFilterManagement::EditItemsFilter(prompt_, *model_, timesFamily_, included, excluded, name_, name,
                                                        description, comment);
      break;
  }
  // The command has already shown its failure, so no second message is given. okPressed_ and
  // newName_ keep their values from before.
  if (!saved) return {};
  // Reflects the criteria cells only: saving a new description with the same cells leaves it
  // false.
  contentsChanged_ = Snapshot(cells) != snapshot_;
  okPressed_ = true;
  newName_ = name;
  return {true, "", "", ui::Icon::None, Focus::None};
}

// Looks at the cells alone, so a changed name, description or comment closes without the question.
bool ItemsFilterEditor::ConfirmCancel(const CriteriaCells& cells) const {
  if (Snapshot(cells) == snapshot_) return true;
  return prompt_.Say("Changes have been made to the Filter. Are you sure you want to close without saving first?",
                     ui::Buttons::YesNo, ui::Icon::Question,
                     "Close without Saving Changes made to Filter?") == ui::Answer::Yes;
}

std::string ItemsFilterEditor::Snapshot(const CriteriaCells& cells) {
  // Each cell ends in a character that no criterion holds, so that different grids give
  // different snapshots.
  std::string snapshot;
  // The mark after the included side keeps the two grids apart. With | for the cell terminator,
  // "A" followed by an empty cell gives "A||" and the reverse gives "|A|", so a criterion that
  // moves also counts as a change.
  for (const bool included : {true, false}) {
    for (const auto& row : cells.Cells(included))
      for (const std::string& cell : row) snapshot += cell + '\x1f';
    if (included) snapshot += "!!";
  }
  return snapshot;
}

}  // namespace filters
