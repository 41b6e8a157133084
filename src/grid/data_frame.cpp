/*
 * Keeps one replaceable callback through which the grids learn the frame height without knowing
 * the window.
 */
#include "grid/data_frame.h"

namespace grid {

namespace {

DataFrameHeight& InstalledHeight() {
  static DataFrameHeight height;
  return height;
}

}  // namespace

void SetDataFrameInnerHeight(DataFrameHeight height) { InstalledHeight() = std::move(height); }

// The callback runs at each call, so a resized window is noticed. The test is needed because
// calling an empty std::function throws.
int DataFrameInnerHeight() { return InstalledHeight() ? InstalledHeight()() : 0; }

}  // namespace grid
