#pragma once
// What a filler shows its dialog on: the model formview opened, the tool's settings and selection,
// kept for its run, and its services. main makes it once the database is open.

#include "core/settings.h"
#include "database/open_model.h"
#include "scenarios/selection/selection.h"
#include "services/services.h"

namespace formview {

struct FormContext {
  database::OpenModel& model;
  // The open fills the family and the folders; formview reads no user settings, so every other
  // value keeps its default.
  core::Settings& settings;
  scenarios::Selection& selection;
  services::Services& services;

  // The model's database; raises error 91 when it is not open.
  dao::Database& Db() const { return database::DatabaseOf(model); }
};

}  // namespace formview
