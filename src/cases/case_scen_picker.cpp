/*
 * Keeps one replaceable picker function for the whole program and passes each request to it; while
 * none is installed, a request yields nothing.
 */
#include "cases/case_scen_picker.h"

namespace cases {

namespace {

CaseScenPicker& InstalledPicker() {
  static CaseScenPicker picker;
  return picker;
}

}  // namespace

void SetCaseScenPicker(CaseScenPicker picker) { InstalledPicker() = std::move(picker); }

std::optional<std::vector<std::string>> PickCasesOrScenarios(const CaseScenPickerRequest& request) {
  if (!InstalledPicker()) return std::nullopt;
  return InstalledPicker()(request);
}

}  // namespace cases
