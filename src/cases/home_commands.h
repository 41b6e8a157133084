#pragma once
// The batch dialogs, from the home page and the Batch Run form. Their windows live above this
// library: the main window installs the openers of the batch run and batch management dialogs;
// until then, and after they are removed, they open nothing and answer no batch.

#include <functional>
#include <string>
#include <vector>

namespace cases {

// The batch run dialog, shown modally; the Batch Run command has set the run state's BatchRun.
void ShowBatchRun();
void SetBatchRunDialog(std::function<void()> dialog);

// What the batch management dialog answers its caller.
struct BatchManagementResult {
  std::string SelectedBatchForLoad;  // the batch chosen with Load; empty on every other way out
  bool BatchAdded = false;           // a save stored the Batch Run form's cases
};
// Opens the dialog for the calling button (0 plain management, 1 load, 2 save `casesToAdd`).
using BatchManagementDialog =
    std::function<BatchManagementResult(int callingButton, const std::vector<std::string>& casesToAdd)>;
void SetBatchManagementDialog(BatchManagementDialog dialog);
BatchManagementResult ManageBatches(int callingButton, const std::vector<std::string>& casesToAdd = {});
// The stored-batches dialog from the main window (`callingButton` 0).
void ShowBatchManagement(int callingButton);

}  // namespace cases
