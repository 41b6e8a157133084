#pragma once
// The inputs of a data grid's controller as the main window hands them: a model (the test's own,
// or the program's open model), and the settings, the selection and the data mode the test holds
// in the main window's and the data page's place.

#include "core/settings.h"
#include "database/current_model.h"
#include "grid/grid_controller_inputs.h"
#include "scenarios/selection/selection.h"

namespace testsupport {

inline grid::ControllerInputs ProgramGridInputs(core::Settings& settings, scenarios::Selection& selection,
                                                int& dataMode) {
  return {[]() -> database::OpenModel& { return database::Model(); }, settings, selection, dataMode};
}

// With the model the test opened for itself (testsupport::HandedModel).
inline grid::ControllerInputs HandedGridInputs(database::OpenModel& model, core::Settings& settings,
                                               scenarios::Selection& selection, int& dataMode) {
  return {[&model]() -> database::OpenModel& { return model; }, settings, selection, dataMode};
}

}  // namespace testsupport
