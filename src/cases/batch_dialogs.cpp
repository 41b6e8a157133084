/*
 * Holds the state and rules behind two dialogs that edit and manage stored batches of cases,
 * leaving windows, pickers and message boxes to the interfaces passed in. EditBatchModel is filled
 * by Setup, changed through its boxes and row commands, and hands the resulting case names to
 * modBatchManagement on OK. ManageBatchesModel lists the stored batches and opens the edit dialog
 * through a callback; when that returns a name, it reads the list again and selects that name.
 * Both models keep an optional row index beside their rows, so code that refills or shortens the
 * rows must also reset or clamp the index.
 */
#include "cases/batch_dialogs.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "cases/batch_store.h"
#include "core/error_text.h"
#include "database/sql_lookups.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"
#include "platform/dao/value_format.h"
#include "platform/prompt/prompt.h"
#include "scenarios/list_fill.h"

namespace cases {

namespace {

// Strips spaces only; tabs and line breaks stay. Text made of nothing but spaces returns early
// because substr would throw on npos. For "  Base A " the first kept position is 2 and the last 7,
// so 7 - 2 + 1 = 6 characters remain: "Base A".
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// In this format "nn" is the minutes, since "mm" already stands for the month.
constexpr const char* kDateFormat = "yyyy/mm/dd hh:nn";

}  // namespace

// ---- the batch edit dialog ------------------------------------------------------------------

void EditBatchModel::Setup(dao::Database& db, int mode, const std::string& batch, const std::string& description,
                           const std::string& comment, const std::vector<std::string>& casesToAdd) {
  okPressed_ = false;
  mode_ = mode;
  initialName_ = batch;
  initialDescription_ = description;
  // These are the modes that start from a stored batch, so the `comment` argument counts only in
  // the other two.
  const bool storedBatch = mode == kCopyBatchMode || mode == kEditBatchMode || mode == kSaveOverBatchMode;
  initialComment_ =
      storedBatch ? basGlob::LookupValue(db, "tblBatches", "BatchName", batch, "Comment").TextOr() : comment;
  // Only the Copy and Edit instructions append this second line naming the source batch.
  const std::string named = "\r\n" + batch + ": " + description;
  switch (mode) {
    case kNewBatchMode:
      caption_ = "New Batch";
      title_ = "Enter Name, Description, Comment and Add Cases for New Batch of Cases";
      break;
    case kCopyBatchMode:
      caption_ = "Copy Batch";
      title_ = "Enter new Name, Description, Comment and optionally modify Cases for copy of Batch of Cases" + named;
      break;
    case kEditBatchMode:
      caption_ = "Edit Batch";
      title_ = "Edit Name or Description or Comment, or optionally modify Cases for Batch of Cases" + named;
      break;
    case kSaveOverBatchMode:
      caption_ = "Save Batch of Cases from Batch Run form";
      title_ = "Edit Name or Description or Comment, and optionally modify Batch of Cases from Batch Run form";
      break;
    default:
      caption_ = "Save Batch of Cases from Batch Run form";
      title_ = "Enter Name, Description, Comment and optionally modify Batch of Cases from Batch Run form";
      break;
  }
  // LoadBatchCases reads initialName_, so the initial values must be set before this point. The
  // branch that takes the caller's cases leaves initialCases_ alone, which EnableOKButton allows
  // for by not comparing cases in modes 3 and 4.
  if (mode == kSaveOverBatchMode || mode == kSaveAsNewBatchMode)
    LoadCasesFromCollection(db, casesToAdd);
  else
    LoadBatchCases(db);
  Name = initialName_;
  Description = initialDescription_;
  Comment = initialComment_;
}

// Each way of adding a row goes through here, so the scenario text is read once, when the row is
// built, and moves along with the row afterwards.
BatchCaseRow EditBatchModel::RowOf(dao::Database& db, const std::string& name, const std::string& description) const {
  return {name, description, ListUtils::GetCaseScenarioList(db, name, "+"), kBatchCaseIcon};
}

void EditBatchModel::LoadBatchCases(dao::Database& db) {
  rows_.clear();
  initialCases_.clear();
  // The inner join drops a case that is listed in the batch but no longer in tblCases. Such a case
  // is missing from both rows_ and initialCases_, so its absence alone does not count as a change.
  dao::Recordset cases = db.OpenSnapshot(
      "SELECT tblBatchesCases.CaseName, tblCases.Description FROM tblBatchesCases INNER JOIN tblCases "
      "ON tblBatchesCases.CaseName = tblCases.CaseName WHERE tblBatchesCases.BatchName = ? "
      "ORDER BY tblBatchesCases.CaseOrder",
      {initialName_});
  for (; !cases.Eof(); cases.MoveNext()) {
    const std::string name = cases.Get(0).TextOr();
    initialCases_.push_back(name);
    rows_.push_back(RowOf(db, name, cases.Get(1).TextOr()));
  }
  // The last row becomes current, as it does after cases are added; an empty list has no current
  // row.
  SetCurrent(rows_.empty() ? std::nullopt : std::optional<size_t>(rows_.size() - 1));
}

void EditBatchModel::LoadCasesFromCollection(dao::Database& db, const std::vector<std::string>& names) {
  rows_.clear();
  for (const std::string& name : names) {
    // One lookup per name keeps the caller's order and any repeated names, which a single IN query
    // would not. A name not found in tblCases is passed over without a message.
    dao::Recordset found = db.OpenSnapshot("SELECT CaseName, Description FROM tblCases WHERE CaseName = ?", {name});
    if (!found.Eof()) rows_.push_back(RowOf(db, found.Get(0).TextOr(), found.Get(1).TextOr()));
  }
  SetCurrent(rows_.empty() ? std::nullopt : std::optional<size_t>(rows_.size() - 1));
}

std::vector<std::string> EditBatchModel::CaseNames() const {
  std::vector<std::string> names;
  for (const BatchCaseRow& row : rows_) names.push_back(row.name);
  return names;
}

// An index past the end becomes no selection, so the row commands can use current_ as a valid
// index without checking its range again.
void EditBatchModel::SetCurrent(std::optional<size_t> row) {
  current_ = row && *row < rows_.size() ? row : std::nullopt;
}

bool EditBatchModel::EnableOKButton() const {
  // Works on trimmed copies, so the boxes keep what the user typed until cmdOK_Click trims them.
  const std::string name = Trimmed(Name);
  const std::string description = Trimmed(Description);
  if (name.empty() || description.empty()) return false;
  switch (mode_) {
    case kCopyBatchMode:
      // A copy needs both a new name and a new description. From "Base" / "Winter", typing "Base2"
      // / "Winter" leaves OK disabled, while "Base2" / "Summer" enables it. The comparison is
      // case-sensitive, so "base" counts as different from "Base".
      return name != initialName_ && description != initialDescription_;
    case kEditBatchMode:
      // For an edit a single difference is enough, including a mere reordering of the cases,
      // because CasesChanged compares the names place by place.
      return name != initialName_ || description != initialDescription_ || Trimmed(Comment) != initialComment_ ||
             CasesChanged();
    default:
      return true;
  }
}

bool EditBatchModel::CasesChanged() const { return CaseNames() != initialCases_; }

void EditBatchModel::cmdAddCase_Click(CaseDialogs& dialogs, dao::Database& db) {
  // One value is bound up front so that the NOT IN list has an entry even when the dialog has no
  // cases yet. BindInList then adds the listed names to the same params, and the comma is written
  // only if there are such names; the first "?" must stay first to match the order of the values.
  dao::Params params{"XXXXXXXXX"};
  const std::string listed = dao::BindInList(CaseNames(), params);
  dao::Recordset offered = db.OpenSnapshot(
      "SELECT CaseName, Description, CreateDate FROM tblCases WHERE (CaseName NOT IN (?" +
          std::string(listed.empty() ? "" : ", ") + listed +
          ")) AND ((StateOfWorld Is Null) OR (StateOfWorld = '01')) ORDER BY CaseName",
      params);
  CaseScenPickerRequest request{.calledForCase = true,
                                .multiSelect = true,
                                .caption = "Case Selection - multi-select allowed",
                                .dateHeading = "Created",
                                .rows = {}};
  for (; !offered.Eof(); offered.MoveNext())
    request.rows.push_back({offered.Get(0).TextOr(), offered.Get(1).TextOr(),
                            dao::FormatValue(offered.Get(2), kDateFormat)});
  const std::optional<std::vector<std::string>> picked = dialogs.PickCasesOrScenarios(request);
  if (!picked) return;
  for (const std::string& name : *picked) {
    // The picker returns names only, so each is looked up in the offered rows to recover its
    // description. A name that was not offered is ignored.
    const auto row = std::find_if(request.rows.begin(), request.rows.end(),
                                  [&name](const CaseScenPickerRow& offer) { return offer.name == name; });
    if (row == request.rows.end()) continue;
    rows_.push_back(RowOf(db, row->name, row->description));
    current_ = rows_.size() - 1;
  }
}

void EditBatchModel::cmdRemoveCase_Click() {
  if (!current_) return;
  const size_t row = *current_;
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
  // Selection stays at the same place, which now holds the following case, or moves up when the
  // last row went. With three rows, removing row 0 leaves 0 current, and removing row 2 gives
  // min(2, 1) = 1.
  SetCurrent(rows_.empty() ? std::nullopt : std::optional<size_t>(std::min(row, rows_.size() - 1)));
}

void EditBatchModel::cmdRemoveAllCases_Click() {
  if (!current_) return;
  rows_.clear();
  current_.reset();
}

void EditBatchModel::Move(int step, const char* refusal) {
  if (!current_) return;
  const size_t row = *current_;
  // The ends are refused before the target is computed: with an unsigned index, row 0 minus one
  // would wrap to a huge value, and the last row plus one would lie outside rows_.
  if ((step < 0 && row == 0) || (step > 0 && row + 1 == rows_.size())) {
    prompt_.Say(refusal, ui::Buttons::OK, ui::Icon::Information);
    return;
  }
  const size_t to = step < 0 ? row - 1 : row + 1;
  std::swap(rows_[row], rows_[to]);
  // The selection follows the moved case, so repeated clicks keep moving the same one.
  current_ = to;
}

void EditBatchModel::cmdMoveUp_Click() { Move(-1, "You cannot move this Case any higher in the order."); }
void EditBatchModel::cmdMoveDown_Click() { Move(1, "You cannot move this Case any lower in the order."); }

bool EditBatchModel::cmdOK_Click(dao::Database& db) {
  // The trimmed text is written back to the boxes, so it is what the user sees if storing fails
  // and the dialog stays open.
  Name = Trimmed(Name);
  Description = Trimmed(Description);
  Comment = Trimmed(Comment);
  const std::vector<std::string> cases = CaseNames();
  bool stored = false;
  switch (mode_) {
    case kNewBatchMode:
      stored = modBatchManagement::NewBatch(prompt_, db, cases, Name, Description, Comment);
      break;
    case kCopyBatchMode:
      stored = modBatchManagement::CopyBatch(prompt_, db, cases, initialName_, Name, Description, Comment);
      break;
    case kEditBatchMode:
      stored = modBatchManagement::EditBatch(prompt_, db, cases, initialName_, Name, Description, Comment);
      break;
    // Modes 3 and 4 share SaveBatch, which decides between overwriting and adding by comparing
    // initialName_ with Name.
    default:
      stored = modBatchManagement::SaveBatch(prompt_, db, cases, initialName_, Name, Description, Comment);
      break;
  }
  // New and Copy leave the flag as it is, since neither renames an existing batch.
  if (mode_ != kNewBatchMode && mode_ != kCopyBatchMode) batchNameChanged_ = initialName_ != Name;
  if (!stored) return false;
  okPressed_ = true;
  newBatchName_ = Name;
  return true;
}

// ---- the batch management dialog ------------------------------------------------------------

void ManageBatchesModel::Load(dao::Database& db) {
  BatchAdded = false;
  PopulateLvBatches(db);
  modBatchManagement::PurgeTblBatchesCasesOfDeletedCases(prompt_, db);
}

std::string ManageBatchesModel::Caption() const {
  switch (CallingButton) {
    case kLoadBatchButton:
      return "Batch Management - Select Batch of Cases to be Loaded into Batch Run form";
    case kSaveBatchButton:
      return "Batch Management - Save Batch of Cases from Batch Run form";
    default:
      return "Batch Management";
  }
}

// Clearing the rows also clears the selection, and a filled list then selects its first row. A
// caller that wants another row selected must do so after this call, as OpenEdit and
// cmdDelete_Click do.
void ManageBatchesModel::PopulateLvBatches(dao::Database& db) {
  rows_.clear();
  selected_.reset();
  dao::Recordset batches =
      db.OpenSnapshot("SELECT BatchName, BatchDesc, CreateDate, ModifyDate FROM tblBatches ORDER BY BatchName");
  for (; !batches.Eof(); batches.MoveNext())
    rows_.push_back({Trimmed(batches.Get(0).TextOr()), Trimmed(batches.Get(1).TextOr()),
                     dao::FormatValue(batches.Get(2), kDateFormat), dao::FormatValue(batches.Get(3), kDateFormat)});
  if (rows_.empty())
    rowCommandsEnabled_ = false;
  else
    lvBatches_ItemClick(0);
  // Stays enabled even with an empty list, where Save still has work to do: it stores the cases as
  // a new batch.
  loadOrSaveEnabled_ = true;
}

void ManageBatchesModel::lvBatches_ItemClick(size_t row) {
  if (row >= rows_.size()) return;
  selected_ = row;
  rowCommandsEnabled_ = true;
  loadOrSaveEnabled_ = true;
}

// Matches without regard to letter case, and names of different length never match. If no row
// matches, the selection stays where it was. The casts to unsigned char are needed because tolower
// is undefined for negative char values.
void ManageBatchesModel::SelectBatchByName(const std::string& name) {
  const auto row = std::find_if(rows_.begin(), rows_.end(), [&name](const StoredBatchRow& batch) {
    return std::equal(batch.name.begin(), batch.name.end(), name.begin(), name.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) ==
                                                  std::tolower(static_cast<unsigned char>(b)); });
  });
  if (row != rows_.end()) lvBatches_ItemClick(static_cast<size_t>(row - rows_.begin()));
}

void ManageBatchesModel::SelectBatchByIndex(size_t row) {
  if (rows_.empty()) return;
  lvBatches_ItemClick(std::min(row, rows_.size() - 1));
}

void ManageBatchesModel::OpenEdit(dao::Database& db, const EditBatchOpener& edit, int mode, const std::string& name,
                                  const std::string& description) {
  const std::optional<std::string> stored = edit(mode, name, description, CollectionOfCasesToAdd);
  // Cancel returns no name, and the list and selection then stay untouched.
  if (!stored) return;
  PopulateLvBatches(db);
  SelectBatchByName(*stored);
}

void ManageBatchesModel::cmdNew_Click(dao::Database& db, const EditBatchOpener& edit) {
  OpenEdit(db, edit, kNewBatchMode, "", "");
}

void ManageBatchesModel::cmdCopy_Click(dao::Database& db, const EditBatchOpener& edit) {
  if (!selected_) return;
  // Takes a copy because OpenEdit receives references to these strings and refills rows_ before it
  // returns.
  const StoredBatchRow row = rows_[*selected_];
  OpenEdit(db, edit, kCopyBatchMode, row.name, row.description);
}

void ManageBatchesModel::cmdEdit_Click(dao::Database& db, const EditBatchOpener& edit) {
  if (!selected_) return;
  const StoredBatchRow row = rows_[*selected_];
  OpenEdit(db, edit, kEditBatchMode, row.name, row.description);
}

void ManageBatchesModel::cmdDelete_Click(dao::Database& db) {
  if (!selected_) return;
  // Position and name are saved first, since PopulateLvBatches empties rows_ and moves the
  // selection to the first row.
  const size_t position = *selected_;
  const std::string name = rows_[position].name;
  if (prompt_.Say("Confirm deletion of the stored Batch of Cases '" + name + "'.", ui::Buttons::OKCancel,
                  ui::Icon::Question, "Confirm Deletion of Batch of Cases '" + name + "'") != ui::Answer::OK)
    return;
  try {
    if (!modBatchManagement::DeleteBatch(prompt_, db, name)) return;
    PopulateLvBatches(db);
    // Selects the batch that moved into the deleted one's place. Of five rows, deleting row 2
    // selects the former row 3, and deleting row 4 is clamped to row 3.
    SelectBatchByIndex(position);
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt_,
                      "Unexpected error in frmManageBatchesOfRuns while attempting delete of Batch of Cases '" + name +
                          "' - " + std::to_string(info.number) + " " + info.description,
                      "Please contact Veltrane!");
  }
}

bool ManageBatchesModel::cmdLoadOrSave_Click(dao::Database& db, const EditBatchOpener& edit) {
  if (CallingButton == kLoadBatchButton) {
    // Load closes the dialog even with nothing selected; the caller then finds an empty name.
    SelectedBatchForLoad = selected_ ? Trimmed(rows_[*selected_].name) : std::string();
    return true;
  }
  if (CallingButton != kSaveBatchButton) return false;
  // A filled list has a selected row, so the new-batch mode is used when there are no stored
  // batches. To save under another name while batches exist, the user changes the name in the edit
  // dialog, and SaveBatch then adds a batch.
  const std::optional<std::string> stored =
      !rows_.empty() && selected_ ? edit(kSaveOverBatchMode, rows_[*selected_].name, rows_[*selected_].description, CollectionOfCasesToAdd)
                : edit(kSaveAsNewBatchMode, "", "", CollectionOfCasesToAdd);
  if (!stored) return false;
  PopulateLvBatches(db);
  SelectBatchByName(*stored);
  BatchAdded = true;
  prompt_.Say("The Cases from the Batch Run form have been Saved with Name '" + *stored + "'.", ui::Buttons::OK,
              ui::Icon::Information);
  return true;
}

}  // namespace cases
