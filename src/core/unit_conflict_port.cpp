/*
 * Keeps the one installed unit-conflict dialog and hands requests on to it. A dialog must be
 * installed before the first request, which otherwise throws.
 */
#include "core/unit_conflict_port.h"

#include <stdexcept>

namespace core {

namespace {
UnitConflictDialog& Installed() {
  static UnitConflictDialog dialog;
  return dialog;
}
}  // namespace

void SetUnitConflictDialog(UnitConflictDialog dialog) { Installed() = std::move(dialog); }

UnitConflictOutcome ShowUnitConflictDialog(const UnitConflictRequest& request) {
  if (!Installed()) throw std::logic_error("No unit-conflict dialog is installed");
  return Installed()(request);
}

}  // namespace core
