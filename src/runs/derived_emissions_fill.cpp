/*
 * Keeps the one installed callback in a function-local static, built on first use, so it can be
 * set even during static initialisation.
 */
#include "runs/derived_emissions_fill.h"

#include <utility>

namespace runs {

namespace {

DerivedEmissionsFill& InstalledFill() {
  static DerivedEmissionsFill fill;
  return fill;
}

}  // namespace

void SetDerivedEmissionsFill(DerivedEmissionsFill fill) { InstalledFill() = std::move(fill); }

void FillDerivedEmissionsForRun(const std::vector<std::string>& regions) {
  if (InstalledFill()) InstalledFill()(regions);
}

}  // namespace runs
