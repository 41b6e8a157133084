#pragma once
// Puts the program-wide record and the open model back as the program starts: settings and
// selection at their defaults and an empty model object.

#include <memory>

#include "core/program_state.h"
#include "database/current_model.h"

namespace testsupport {

inline void ResetProgramRecords() {
  core::State() = core::ProgramState{};
  database::SetCurrentModel(std::make_unique<database::OpenModel>());
}

}  // namespace testsupport
