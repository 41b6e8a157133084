#include "core/program_state.h"

namespace core {

ProgramState& State() {
  static ProgramState state;
  return state;
}

bool IsTimesFamily() { return State().Family.ModelFamilyName == kTimesFamilyName; }

}  // namespace core
