#include "grid/data_frame.h"

namespace grid {

namespace {

DataFrameHeight& Installed() {
  static DataFrameHeight height;
  return height;
}

}  // namespace

void SetDataFrameInnerHeight(DataFrameHeight height) { Installed() = std::move(height); }

int DataFrameInnerHeight() { return Installed() ? Installed()() : 0; }

}  // namespace grid
