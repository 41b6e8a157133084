#pragma once
// Puts the program-wide record, the selection and the open model back as the program starts:
// settings and selection at their defaults and no model open.

#include "core/program_state.h"
#include "database/current_model.h"
#include "support/current_selection.h"

namespace testsupport {

inline void ResetProgramRecords() {
  core::State() = core::ProgramState{};
  scenarios::CurrentSelection() = scenarios::Selection{};
  database::SetCurrentModel(nullptr);
}

}  // namespace testsupport
