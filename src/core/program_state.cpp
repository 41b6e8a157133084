/*
 * Holds the one settings record, built on the first State() call.
 */
#include "core/program_state.h"

namespace core {

ProgramState& State() {
  static ProgramState state;
  return state;
}

bool IsTimesFamily() { return IsTimesFamily(State().Family); }

}  // namespace core
