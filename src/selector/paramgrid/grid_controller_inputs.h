#pragma once
// What a data grid's controller reads beyond its grid and its selector: the open model, the
// program's settings, the user's selection, the program's services (the grid page: the other tabs
// and the room of the data frame) and the data page's mode. The controllers stay after a close
// until the next open makes new ones, so the model is asked for at each use.

#include <functional>

#include "core/settings.h"
#include "database/open_model.h"
#include "scenarios/selection/selection.h"

namespace services {
struct Services;
}

namespace grid {

struct ControllerInputs {
  std::function<database::OpenModel&()> model;
  core::Settings& settings;  // a column width the user drags is recorded here
  const scenarios::Selection& selection;
  const services::Services& services;
  // The data page's: 0 none shown, 1 Edit Data, 2 Browse Data, 3 Results. The filter dialog switches
  // it for a moment to write the filters of another mode.
  int& dataMode;
};

}  // namespace grid
