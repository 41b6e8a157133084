/*
 * Holds one dialog function for the whole program, replaced by each installation and handed the
 * caller's request by reference; until one is installed, showing answers nullopt.
 */
#include "cases/model_variant_spec.h"

namespace cases {

namespace {

ModelVariantSpecDialog& InstalledSpecDialog() {
  static ModelVariantSpecDialog dialog;
  return dialog;
}

}  // namespace

void SetModelVariantSpecDialog(ModelVariantSpecDialog dialog) { InstalledSpecDialog() = std::move(dialog); }

std::optional<ModelVariantValues> ShowModelVariantSpec(ModelVariantSpecRequest& request) {
  if (!InstalledSpecDialog()) return std::nullopt;
  return InstalledSpecDialog()(request);
}

}  // namespace cases
