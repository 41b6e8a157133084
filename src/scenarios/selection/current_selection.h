#pragma once
// The program's selection, kept for the whole run: the home page's lists and the data page write
// it, and the windows hand what it holds to the logic.

#include "scenarios/selection/selection.h"

namespace scenarios {

Selection& CurrentSelection();

}  // namespace scenarios
