/*
 * Builds the settings with their defaults on the first call, then shares that one object.
 */
#include "formview/form_settings.h"

#include "core/settings.h"

namespace formview {

core::Settings& FormSettings() {
  static core::Settings settings;
  return settings;
}

}  // namespace formview
