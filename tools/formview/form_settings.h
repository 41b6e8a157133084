#pragma once
// The settings that the shown dialog works with: the tool's own, kept for its run. The open fills
// the family and the folders; formview reads no user settings, so every other value keeps its
// default.

#include "core/settings.h"

namespace formview {

core::Settings& FormSettings();

}  // namespace formview
