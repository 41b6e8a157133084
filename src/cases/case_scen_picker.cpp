#include "cases/case_scen_picker.h"

namespace cases {

namespace {

CaseScenPicker& Installed() {
  static CaseScenPicker picker;
  return picker;
}

}  // namespace

void SetCaseScenPicker(CaseScenPicker picker) { Installed() = std::move(picker); }

std::optional<std::vector<std::string>> PickCasesOrScenarios(const CaseScenPickerRequest& request) {
  if (!Installed()) return std::nullopt;
  return Installed()(request);
}

}  // namespace cases
