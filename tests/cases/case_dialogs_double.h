#pragma once
// The case dialogs as a test provides them (services::Services::caseDialogs): each answers through
// the function the test gives it. One the test leaves empty raises where a procedure reaches it,
// naming itself, as a service left out does.
//
//   casestest::CaseDialogsDouble dialogs;
//   dialogs.picker = [](const cases::CaseScenPickerRequest&) { return std::optional(Strings{"C2"}); };

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cases/case_dialogs.h"
#include "services/services.h"

namespace casestest {

class CaseDialogsDouble : public cases::CaseDialogs {
 public:
  std::optional<std::vector<std::string>> PickCasesOrScenarios(const cases::CaseScenPickerRequest& request) override {
    if (!picker) services::NotProvided("CaseScenPicker");
    return picker(request);
  }
  std::optional<cases::ModelVariantValues> ShowModelVariantSpec(cases::ModelVariantSpecRequest& request) override {
    if (!variantSpec) services::NotProvided("ModelVariantSpec");
    return variantSpec(request);
  }
  void ShowBatchRun() override {
    if (!batchRun) services::NotProvided("BatchRun");
    batchRun();
  }
  cases::BatchManagementResult ManageBatches(int callingButton, const std::vector<std::string>& casesToAdd) override {
    if (!batchManagement) services::NotProvided("BatchManagement");
    return batchManagement(callingButton, casesToAdd);
  }

  // The names picked, or nothing for Cancel.
  std::function<std::optional<std::vector<std::string>>(const cases::CaseScenPickerRequest&)> picker;
  // The values chosen, or nothing for Cancel; the request's corrections hold either way.
  std::function<std::optional<cases::ModelVariantValues>(cases::ModelVariantSpecRequest&)> variantSpec;
  std::function<void()> batchRun;
  std::function<cases::BatchManagementResult(int callingButton, const std::vector<std::string>& casesToAdd)>
      batchManagement;
};

}  // namespace casestest
