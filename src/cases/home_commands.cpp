#include "cases/home_commands.h"

namespace cases {

namespace {

BatchManagementDialog& InstalledBatchManagement() {
  static BatchManagementDialog dialog;
  return dialog;
}

}  // namespace

void ShowBatchRun() {}

void SetBatchManagementDialog(BatchManagementDialog dialog) { InstalledBatchManagement() = std::move(dialog); }

BatchManagementResult ManageBatches(int callingButton, const std::vector<std::string>& casesToAdd) {
  if (!InstalledBatchManagement()) return {};
  return InstalledBatchManagement()(callingButton, casesToAdd);
}

void ShowBatchManagement(int callingButton) { ManageBatches(callingButton); }

}  // namespace cases
