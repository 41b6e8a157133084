#pragma once
// The six display settings of the energy system diagram, kept in the settings section "RES" as
// "True" or "False": writing one stores it at once.

#include <array>

#include "database/open_model.h"

namespace diagram {

enum class DisplaySetting {
  EmissionsOnCommodityRES,
  ShowDerivedEmissions,
  ShowExplicitEmissions,
  ScrollLHSRHSTogether,
  IncreaseColorContrast,
  BlackBackground,
};

class DisplaySettings {
 public:
  // The defaults, nothing stored, for a diagram of the model.
  explicit DisplaySettings(const database::OpenModel& model);
  // ShowDerivedEmissions reads False while the model's DerivedEmissionsEnabled is False.
  bool Get(DisplaySetting setting) const;
  void Set(DisplaySetting setting, bool value);
  // Reads each setting with its default, in the order above, and writes it back (a text that is
  // not a Boolean reads as the default).
  void Load();

 private:
  const database::OpenModel& model_;
  std::array<bool, 6> values_;
};

// The settings value name of each setting.
const char* ValueName(DisplaySetting setting);

}  // namespace diagram
