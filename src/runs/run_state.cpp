/*
 * Returns the same record on each call, built on first use.
 */
#include "runs/run_state.h"

namespace runs {

RunState& CurrentRunState() {
  static RunState state;
  return state;
}

}  // namespace runs
