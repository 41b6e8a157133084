/*
 * Gives each case status its text and picture from one table indexed by the status number, so the
 * table's rows must keep the order of the enum.
 */
#include "scenarios/case_status.h"

#include <array>

namespace scenarios {

namespace {

const std::array<CaseStatusLook, 6>& Looks() {
  static const std::array<CaseStatusLook, 6> looks = {{
      {"Imported...", 12},
      {"Not Imported...", 13},
      {"GAMS Running...", 14},
      {"Failed...", 1},
      {"Run Pending...", 14},
      {"Remembered Case Defn...", 34},
  }};
  return looks;
}

}  // namespace

CaseStatusLook LookOf(CaseStatus status) { return Looks().at(static_cast<size_t>(status)); }

CaseStatusLook LookOfStoredStatus(const dao::Value& status) {
  // Null becomes -1 and a stored 6 lies past the table's end; both give the failed look, where
  // at() would throw.
  const std::int64_t number = status.LongOr(-1);
  if (number < 0 || number >= static_cast<std::int64_t>(Looks().size())) return LookOf(CaseStatus::Failed);
  return Looks()[static_cast<size_t>(number)];
}

}  // namespace scenarios
