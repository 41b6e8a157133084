/*
 * Holds the one options object, shared by reference with every caller.
 */
#include "grid/grid_options.h"

namespace grid {

GridOptions& Options() {
  static GridOptions options;
  return options;
}

}  // namespace grid
