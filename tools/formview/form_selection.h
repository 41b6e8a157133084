#pragma once
// The user's selection that the shown dialog works on: the tool's one, kept for its run.

#include "scenarios/selection/selection.h"

namespace formview {

scenarios::Selection& FormSelection();

}  // namespace formview
