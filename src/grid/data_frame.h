#pragma once
// What the grid controllers ask of the window that holds the data page: the inner height of the
// frame fraData, which bounds an enlarged grid. The window installs it for its life; without it
// the height is 0, so no grid is enlarged.

#include <functional>

namespace grid {

// Twips.
using DataFrameHeight = std::function<int()>;

// An empty function uninstalls.
void SetDataFrameInnerHeight(DataFrameHeight height);
int DataFrameInnerHeight();

}  // namespace grid
