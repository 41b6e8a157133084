/*
 * Holds the on/off settings in an array indexed by the enum and writes each change through to the
 * user settings. Loading goes through Set as well, while Get is where the model can overrule a
 * value.
 */
#include "diagram/display_settings.h"

#include <algorithm>
#include <iterator>

#include "platform/dao/value.h"
#include "platform/settings/user_settings.h"

namespace diagram {

namespace {

constexpr const char* kDisplaySection = "RES";
// Names and defaults follow the order of the enum; a new setting needs an entry in both and a
// larger values_.
constexpr const char* kNames[] = {"EmissionsOnCommodityRES", "ShowDerivedEmissions",  "ShowExplicitEmissions",
                                  "ScrollLHSRHSTogether",    "IncreaseColorContrast", "BlackBackground"};
constexpr bool kDefaults[] = {false, false, true, true, false, true};

size_t IndexOf(DisplaySetting setting) { return static_cast<size_t>(setting); }

}  // namespace

const char* ValueName(DisplaySetting setting) { return kNames[IndexOf(setting)]; }

// Only a reference is kept, so the model must outlive this object.
DisplaySettings::DisplaySettings(const database::OpenModel& model) : model_(model) {
  std::copy(std::begin(kDefaults), std::end(kDefaults), values_.begin());
}

bool DisplaySettings::Get(DisplaySetting setting) const {
  const bool value = values_[IndexOf(setting)];
  if (setting == DisplaySetting::ShowDerivedEmissions) return value && model_.DerivedEmissionsEnabled;
  return value;
}

void DisplaySettings::Set(DisplaySetting setting, bool value) {
  values_[IndexOf(setting)] = value;
  settings::SaveSetting(kDisplaySection, ValueName(setting), value ? "True" : "False");
}

void DisplaySettings::Load() {
  for (size_t i = 0; i < values_.size(); ++i) {
    const auto setting = static_cast<DisplaySetting>(i);
    const bool fallback = kDefaults[i];
    const bool value =
        dao::Value(settings::GetSetting(kDisplaySection, kNames[i], fallback ? "True" : "False")).BoolOr(fallback);
    Set(setting, value);
    // Stores what Get reports: a stored "True" becomes "False" when the model has derived
    // emissions disabled, and stays so until set again.
    if (setting == DisplaySetting::ShowDerivedEmissions) Set(setting, Get(setting));
  }
}

}  // namespace diagram
