#pragma once
// The inputs of a data grid's controller as the main window hands them: the program's open model
// and settings, which a test sets as the program does, and the selection and the data mode the test
// holds in the main window's and the data page's place.

#include "core/program_state.h"
#include "database/current_model.h"
#include "grid/grid_controller_inputs.h"
#include "scenarios/selection/selection.h"

namespace testsupport {

inline grid::ControllerInputs ProgramGridInputs(scenarios::Selection& selection, int& dataMode) {
  return {[]() -> database::OpenModel& { return database::Model(); }, core::State(), selection, dataMode};
}

}  // namespace testsupport
