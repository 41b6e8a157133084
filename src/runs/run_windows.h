#pragma once
// The run dialog as the Run command opens it: the program shows its window over the main window.

#include <string>

#include "core/settings.h"
#include "database/open_model.h"

namespace runs {

class RunWindows {
 public:
  virtual ~RunWindows() = default;
  // Shows a freshly loaded run dialog on the model and the settings for the scenario, modally.
  virtual void ShowRunDialog(database::OpenModel& model, const core::Settings& settings,
                             const std::string& scenario) = 0;
};

}  // namespace runs
