#pragma once
// What a command of the data tabs works on, as the main window holds it: the open model, the
// user's selection (a bulk copy remembers its destinations there), the settings, the program's
// services (the data page among them) and the data page's mode.

#include "core/settings.h"
#include "database/open_model.h"

namespace scenarios {
class Selection;
}
namespace services {
struct Services;
}

namespace items {

struct CommandSubject {
  database::OpenModel& model;
  scenarios::Selection& selection;
  const core::Settings& settings;
  const services::Services& services;
  int dataMode = 0;  // the data page's: 1 Edit Data, 2 Browse Data, 3 Results
};

}  // namespace items
