#pragma once
// The model-variant dialog as its callers use it (the run dialog in calling mode 0, the Run menu's
// database defaults in mode 5): given the held values it answers the chosen ones, or Cancel. The
// dialog window installs itself; until then every request is cancelled and the callers keep the
// values they hold.

#include <functional>
#include <optional>
#include <string>

namespace cases {

struct ModelVariantValues {
  std::string ModelName;
  std::string ModelDesc;  // the chosen variants' descriptions joined by "+"
  std::string FIXBOH;
  std::string FIXBOHRestartFile;
  std::string TimeStep;
  std::string Overlap;
  std::string ObjSetting;
  std::string DiscountSetting;
  std::string ModelOptimizer;
};

struct ModelVariantSpecRequest {
  int CallingMode = 0;  // 0 the run dialog, 5 the defaults stored in the database
  std::string CaseName;
  ModelVariantValues Values;
  bool DatabaseDefaultMode = false;
  // Mode 0: told on OK whether a FIXBOH restart file was given, and its name (trimmed, lower case).
  std::function<void(bool specified, const std::string& restartFile)> SetBasisRestartOptionButtonAndTextBox;
};

using ModelVariantSpecDialog = std::function<std::optional<ModelVariantValues>(const ModelVariantSpecRequest&)>;
// An empty dialog (the start) cancels every request.
void SetModelVariantSpecDialog(ModelVariantSpecDialog dialog);
// The values chosen with OK, or nothing after Cancel.
std::optional<ModelVariantValues> ShowModelVariantSpec(const ModelVariantSpecRequest& request);

}  // namespace cases
