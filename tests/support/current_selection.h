#pragma once
// A selection shared by the tests that have not yet built their own: kept for the whole test
// program. The program itself has none: the main window keeps the user's selection.

#include "scenarios/selection/selection.h"

namespace scenarios {

inline Selection& CurrentSelection() {
  static Selection selection;
  return selection;
}

}  // namespace scenarios
