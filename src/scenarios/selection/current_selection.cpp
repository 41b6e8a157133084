/*
 * Holds the one shared Selection, built on the first call and returned by reference.
 */
#include "scenarios/selection/current_selection.h"

namespace scenarios {

Selection& CurrentSelection() {
  static Selection selection;
  return selection;
}

}  // namespace scenarios
