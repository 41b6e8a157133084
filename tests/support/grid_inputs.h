#pragma once
// The inputs of a data grid's controller as the main window hands them: the model the test opened
// for itself (testsupport::HandedModel), and the settings, the selection, the services and the data
// mode the test holds in the main window's and the data page's place.

#include "core/settings.h"
#include "database/open_model.h"
#include "selector/paramgrid/grid_controller_inputs.h"
#include "scenarios/selection/selection.h"
#include "services/services.h"

namespace testsupport {

inline grid::ControllerInputs HandedGridInputs(database::OpenModel& model, core::Settings& settings,
                                               scenarios::Selection& selection, const services::Services& services,
                                               int& dataMode) {
  return {[&model]() -> database::OpenModel& { return model; }, settings, selection, services, dataMode};
}

}  // namespace testsupport
