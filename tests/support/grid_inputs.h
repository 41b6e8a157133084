#pragma once
// The inputs of a data grid's controller as the main window hands them: the program's open model,
// settings and selection, which a test sets as the program does, and the data mode the test holds
// in the data page's place.

#include "core/program_state.h"
#include "database/current_model.h"
#include "grid/grid_controller_inputs.h"
#include "support/current_selection.h"

namespace testsupport {

inline grid::ControllerInputs ProgramGridInputs(int& dataMode) {
  return {[]() -> database::OpenModel& { return database::Model(); }, core::State(), scenarios::CurrentSelection(),
          dataMode};
}

}  // namespace testsupport
