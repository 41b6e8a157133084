#pragma once
// The model-variant dialog as its callers use it (the run dialog in calling mode 0, the case dialog
// in modes 1 to 3, the Run menu's database defaults in mode 5): given the held values it answers
// the chosen ones, or Cancel. The callers show it through their CaseDialogs (cases/case_dialogs.h).

#include <functional>
#include <string>

namespace cases {

// Who opens the dialog (ModelVariantCallingMode).
inline constexpr int kRunDialogVariantMode = 0;
inline constexpr int kNewCaseVariantMode = 1;
inline constexpr int kCopyCaseVariantMode = 2;
inline constexpr int kEditCaseVariantMode = 3;
inline constexpr int kBrowseVariantMode = 4;
inline constexpr int kDefaultsVariantMode = 5;

struct ModelVariantValues {
  std::string ModelName{};  // the chosen variants' names joined by "+"
  std::string ModelDesc{};  // the chosen variants' descriptions joined by " + "
  std::string FIXBOH{};
  std::string FIXBOHRestartFile{};
  std::string TimeStep{};
  std::string Overlap{};
  std::string ObjSetting{};
  std::string DiscountSetting{};
  std::string ModelOptimizer{};
};

struct ModelVariantSpecRequest {
  int CallingMode = kRunDialogVariantMode;
  std::string CaseName{};
  // The held values. ObjSetting and DiscountSetting come back corrected once the dialog is
  // prepared (a setting that matches no option becomes the first option's), whether the user then
  // presses OK or Cancel; the caller keeps them either way.
  ModelVariantValues Values{};
  bool DatabaseDefaultMode = false;
  // Mode 0: told on OK whether a FIXBOH restart file was given, and its name (trimmed, lower case).
  std::function<void(bool specified, const std::string& restartFile)> SetBasisRestartOptionButtonAndTextBox{};
};

}  // namespace cases
