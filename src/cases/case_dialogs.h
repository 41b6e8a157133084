#pragma once
// The dialogs the case, run and batch procedures open, as one service (services::Services::
// CaseDialogs): the scenario and case picker, the model-variant dialog, the batch run dialog and the
// batch management dialog. The main window provides its windows (shell/program_services.h), formview
// the ones it shows, a test its fakes.

#include <optional>
#include <string>
#include <vector>

#include "cases/case_scen_picker.h"
#include "cases/model_variant_spec.h"

namespace cases {

// What the batch management dialog answers its caller.
struct BatchManagementResult {
  std::string SelectedBatchForLoad;  // the batch chosen with Load; empty on every other way out
  bool BatchAdded = false;           // a save stored the Batch Run form's cases
};

class CaseDialogs {
 public:
  virtual ~CaseDialogs() = default;
  // The names picked (in the order of the picker's list), or nothing after Cancel or the close box.
  virtual std::optional<std::vector<std::string>> PickCasesOrScenarios(const CaseScenPickerRequest& request) = 0;
  // The values chosen with OK, or nothing after Cancel (or when the dialog could not be prepared).
  virtual std::optional<ModelVariantValues> ShowModelVariantSpec(ModelVariantSpecRequest& request) = 0;
  // The batch run dialog, shown modally; the Batch Run command has set the run state's BatchRun.
  virtual void ShowBatchRun() = 0;
  // Opens the batch management dialog for the calling button (0 plain management, 1 load, 2 save
  // `casesToAdd`).
  virtual BatchManagementResult ManageBatches(int callingButton, const std::vector<std::string>& casesToAdd) = 0;
};

}  // namespace cases
