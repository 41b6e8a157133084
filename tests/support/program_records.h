#pragma once
// Puts the program-wide record and the open model back as the program starts: settings and
// selection at their defaults and an empty model object (none with ZORVEL_TESTS_OPEN_THEIR_MODEL
// set, as tests/main/model_environment.cpp).

#include <cstdlib>
#include <memory>

#include "core/program_state.h"
#include "database/current_model.h"

namespace testsupport {

inline void ResetProgramRecords() {
  core::State() = core::ProgramState{};
  database::SetCurrentModel(std::getenv("ZORVEL_TESTS_OPEN_THEIR_MODEL") ? nullptr
                                                                        : std::make_unique<database::OpenModel>());
}

}  // namespace testsupport
