#pragma once
// The status of a case (tblCases.Status) with the text and the picture the case list shows for it.

#include <string>

#include "platform/dao/value.h"

namespace scenarios {

enum class CaseStatus {
  Imported = 0,            // results imported
  NotImported = 1,         // the run ended without an error text; results not imported
  GamsRunning = 2,         // GAMS was started for the case
  Failed = 3,              // the run ended with an error text
  RunPending = 4,          // the run files were written, GAMS not started
  RememberedCaseDefn = 5,  // a definition without results
};

struct CaseStatusLook {
  std::string text;  // "Imported...", "Not Imported...", ...
  int icon = 0;      // picture number of the main window's image list
  bool operator==(const CaseStatusLook&) const = default;
};

CaseStatusLook LookOf(CaseStatus status);
// A stored status: Null, and any number the program never writes, look like a failed run.
CaseStatusLook LookOfStoredStatus(const dao::Value& status);

}  // namespace scenarios
