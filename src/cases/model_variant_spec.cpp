#include "cases/model_variant_spec.h"

namespace cases {

namespace {

ModelVariantSpecDialog& Installed() {
  static ModelVariantSpecDialog dialog;
  return dialog;
}

}  // namespace

void SetModelVariantSpecDialog(ModelVariantSpecDialog dialog) { Installed() = std::move(dialog); }

std::optional<ModelVariantValues> ShowModelVariantSpec(ModelVariantSpecRequest& request) {
  if (!Installed()) return std::nullopt;
  return Installed()(request);
}

}  // namespace cases
