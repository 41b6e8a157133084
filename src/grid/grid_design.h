#pragma once
// Where the two data grids were designed to stand on the data page, recorded by the main window at
// start-up before any layout: the grids go back there after an item change.

namespace grid {

// The designed top of the time-series grid, the designed top of the time-independent grid and the
// designed height of the time-series grid, in twips.
struct GridDesignGeometry {
  int TimeSeriesTop = 0;
  int TimeIndependentTop = 0;
  int TimeSeriesHeight = 0;
};

}  // namespace grid
