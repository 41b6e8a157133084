#pragma once
// The rules of the two stored-batch dialogs without their windows.
//
// EditBatchModel is the batch edit dialog (frmEditBatch): a batch's name, description, comment and
// cases in run order, in one of five modes (0 New, 1 Copy, 2 Edit, 3 save the Batch Run form's
// cases over a stored batch, 4 save them as a new batch); OK stores through modBatchManagement.
//
// ManageBatchesModel is the batch management dialog (frmManageBatchesOfRuns): the stored batches
// in name order, for plain management (CallingButton 0), to choose one for the Batch Run form
// (1, Load) or to store the Batch Run form's cases (2, Save...). New, Copy, Edit and Save open the
// batch edit dialog through the given opener; Delete is its own.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cases/case_dialogs.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace cases {

inline constexpr int kNewBatchMode = 0;
inline constexpr int kCopyBatchMode = 1;
inline constexpr int kEditBatchMode = 2;
inline constexpr int kSaveOverBatchMode = 3;
inline constexpr int kSaveAsNewBatchMode = 4;

inline constexpr int kManageBatchesButton = 0;
inline constexpr int kLoadBatchButton = 1;
inline constexpr int kSaveBatchButton = 2;

inline constexpr int kBatchCaseIcon = 12;
inline constexpr int kStoredBatchIcon = 15;

struct BatchCaseRow {
  std::string name;
  std::string description;
  std::string scenarios;  // the case's scenarios in run order joined by "+"
  int icon = kBatchCaseIcon;
  bool operator==(const BatchCaseRow&) const = default;
};

class EditBatchModel {
 public:
  // The dialog's refusals and the store's failures are told through `prompt`.
  explicit EditBatchModel(ui::Prompt& prompt) : prompt_(prompt) {}

  // SetupAndShow's preparation: the mode, the initial values (the stored comment in modes 1 to 3),
  // the caption and instruction, and the case rows (the stored batch's in modes 0 to 2, the Batch
  // Run form's `casesToAdd` in modes 3 and 4). OKPressed becomes False.
  void Setup(dao::Database& db, int mode, const std::string& batch, const std::string& description,
             const std::string& comment, const std::vector<std::string>& casesToAdd);

  int Mode() const { return mode_; }
  const std::string& Caption() const { return caption_; }
  const std::string& Title() const { return title_; }
  const std::string& InitialName() const { return initialName_; }
  const std::string& InitialDescription() const { return initialDescription_; }
  const std::string& InitialComment() const { return initialComment_; }

  // The three boxes as typed.
  std::string Name, Description, Comment;

  const std::vector<BatchCaseRow>& Rows() const { return rows_; }
  std::vector<std::string> CaseNames() const;
  std::optional<size_t> Current() const { return current_; }
  void SetCurrent(std::optional<size_t> row);

  bool EnableOKButton() const;
  // The rows differ from the stored batch's as loaded (their number or a name at some place).
  bool CasesChanged() const;

  // Add...: offers the cases not listed whose StateOfWorld is Null or '01' and appends the picked
  // ones in the picker's order, the last current.
  void cmdAddCase_Click(CaseDialogs& dialogs, dao::Database& db);
  void cmdRemoveCase_Click();
  void cmdRemoveAllCases_Click();
  void cmdMoveUp_Click();
  void cmdMoveDown_Click();
  // Trims the boxes and stores the batch by mode; True (OKPressed, NewBatchName set) when stored.
  // A failure has been told and leaves the dialog open.
  bool cmdOK_Click(dao::Database& db);

  bool OKPressed() const { return okPressed_; }
  bool BatchNameChanged() const { return batchNameChanged_; }
  const std::string& NewBatchName() const { return newBatchName_; }

 private:
  void LoadBatchCases(dao::Database& db);
  void LoadCasesFromCollection(dao::Database& db, const std::vector<std::string>& names);
  BatchCaseRow RowOf(dao::Database& db, const std::string& name, const std::string& description) const;
  void Move(int step, const char* refusal);

  ui::Prompt& prompt_;
  int mode_ = kNewBatchMode;
  std::string caption_ = "Edit Batch";
  std::string title_;
  std::string initialName_, initialDescription_, initialComment_;
  std::vector<std::string> initialCases_;
  std::vector<BatchCaseRow> rows_;
  std::optional<size_t> current_;
  bool okPressed_ = false;
  bool batchNameChanged_ = false;
  std::string newBatchName_;
};

struct StoredBatchRow {
  std::string name;
  std::string description;
  std::string created;   // "yyyy/mm/dd hh:nn"
  std::string modified;  // "yyyy/mm/dd hh:nn"
  int icon = kStoredBatchIcon;
};

// Opens the batch edit dialog in a mode with a batch's name and description (the comment always
// empty) and the Batch Run form's cases; the name stored under after OK, nothing after Cancel.
using EditBatchOpener = std::function<std::optional<std::string>(
    int mode, const std::string& name, const std::string& description, const std::vector<std::string>& casesToAdd)>;

class ManageBatchesModel {
 public:
  // The confirmations, reports and failures are told through `prompt`.
  explicit ManageBatchesModel(ui::Prompt& prompt) : prompt_(prompt) {}

  // Set by the caller before the dialog loads.
  int CallingButton = kManageBatchesButton;
  std::vector<std::string> CollectionOfCasesToAdd;
  // Read by the caller after the dialog has closed.
  bool BatchAdded = false;
  std::string SelectedBatchForLoad;

  // Form_Load: BatchAdded False, the list filled, then the case rows of deleted cases purged.
  void Load(dao::Database& db);

  std::string Caption() const;
  bool LoadOrSaveVisible() const { return CallingButton != kManageBatchesButton; }
  std::string LoadOrSaveCaption() const { return CallingButton == kSaveBatchButton ? "Save..." : "Load"; }
  std::string CloseCaption() const { return CallingButton == kManageBatchesButton ? "Close" : "Cancel"; }

  const std::vector<StoredBatchRow>& Rows() const { return rows_; }
  std::optional<size_t> Selected() const { return selected_; }
  bool RowCommandsEnabled() const { return rowCommandsEnabled_; }  // Copy..., Delete, Edit...
  bool LoadOrSaveEnabled() const { return loadOrSaveEnabled_; }

  void PopulateLvBatches(dao::Database& db);
  void lvBatches_ItemClick(size_t row);
  void SelectBatchByName(const std::string& name);
  // The 0-based row, or the last one when the list is shorter; nothing with an empty list.
  void SelectBatchByIndex(size_t row);

  void cmdNew_Click(dao::Database& db, const EditBatchOpener& edit);
  void cmdCopy_Click(dao::Database& db, const EditBatchOpener& edit);
  void cmdEdit_Click(dao::Database& db, const EditBatchOpener& edit);
  void cmdDelete_Click(dao::Database& db);
  // True when the dialog closes: Load in mode 1, a stored save in mode 2.
  bool cmdLoadOrSave_Click(dao::Database& db, const EditBatchOpener& edit);
  // Close, Cancel or the close box.
  void cmdOK_Click() { SelectedBatchForLoad.clear(); }

 private:
  void OpenEdit(dao::Database& db, const EditBatchOpener& edit, int mode, const std::string& name,
                const std::string& description);

  ui::Prompt& prompt_;
  std::vector<StoredBatchRow> rows_;
  std::optional<size_t> selected_;
  bool rowCommandsEnabled_ = false;
  bool loadOrSaveEnabled_ = false;
};

}  // namespace cases
