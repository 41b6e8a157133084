/*
 * Keeps the two installed dialog openers and forwards calls to them, answering an empty result
 * when no opener is installed.
 */
#include "cases/home_commands.h"

namespace cases {

namespace {

// A function-local static is created on first use, so an opener can be installed or called
// regardless of the order in which other statics are initialized.
std::function<void()>& InstalledBatchRun() {
  static std::function<void()> dialog;
  return dialog;
}

BatchManagementDialog& InstalledBatchManagement() {
  static BatchManagementDialog dialog;
  return dialog;
}

}  // namespace

void ShowBatchRun() {
  if (InstalledBatchRun()) InstalledBatchRun()();
}

void SetBatchRunDialog(std::function<void()> dialog) { InstalledBatchRun() = std::move(dialog); }

void SetBatchManagementDialog(BatchManagementDialog dialog) { InstalledBatchManagement() = std::move(dialog); }

BatchManagementResult ManageBatches(int callingButton, const std::vector<std::string>& casesToAdd) {
  if (!InstalledBatchManagement()) return {};
  return InstalledBatchManagement()(callingButton, casesToAdd);
}

void ShowBatchManagement(int callingButton) { ManageBatches(callingButton); }

}  // namespace cases
