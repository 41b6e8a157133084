// The diagram's colours from the settings store: defaults, the white-background map, the contrast
// and their order.

#include <gtest/gtest.h>

#include "diagram/diagram_colours.h"
#include "diagram/display_settings.h"
#include "platform/settings/user_settings.h"
#include "support/handed_model.h"
#include "support/temp_settings.h"

namespace {

using diagram::Colour;

TEST(DiagramColours, DefaultsContrastAndTheWhiteBackgroundInTheirOrder) {
  // Declared first, so that the colours are read from a temporary store and not from the settings
  // of whoever runs the test.
  testsupport::TempSettings store;
  const diagram::DiagramColours defaults;
  EXPECT_EQ(diagram::BuildColours(false, true), defaults);
  EXPECT_EQ(defaults.back, 0);
  EXPECT_EQ(defaults.fore, 16777215);

  struct Case {
    bool contrast, black;
    Colour back, fore, energyCarrier, conversion, demand, resource;
  };
  // A colour is red + 256 * green + 65536 * blue. Contrast lifts the empty channels of pure red
  // and green to 96: 255 becomes 255 + 96 * 256 + 96 * 65536 = 6316287. The white background turns
  // pure green, 65280, into 49152.
  const Case cases[] = {
      {false, true, 0, 16777215, 16777215, 65535, 255, 65280},
      {false, false, 16777215, 0, 0, 41120, 255, 49152},
      {true, true, 0, 16777215, 16777215, 65535, 6316287, 6356832},
      {true, false, 16777215, 0, 0, 41120, 6316287, 6356832},  // lightened green is no longer pure green
  };
  for (const Case& c : cases) {
    const diagram::DiagramColours colours = diagram::BuildColours(c.contrast, c.black);
    EXPECT_EQ(std::vector<Colour>({colours.back, colours.fore, colours.commodity[1], colours.technology[0],
                                   colours.technology[1], colours.technology[3]}),
              std::vector<Colour>({c.back, c.fore, c.energyCarrier, c.conversion, c.demand, c.resource}))
        << c.contrast << c.black;
  }
  EXPECT_EQ(diagram::BuildColours(false, false).technology[2], 12632064);  // cyan

  settings::SaveSetting("RES", "Tech Process Color", "&HFF00");
  settings::SaveSetting("RES", "RES BackColor", "8421504");
  const diagram::DiagramColours stored = diagram::BuildColours(true, true);
  // "&HFF00" is read as hexadecimal, 65280, and the contrast then lifts it as it does a default.
  // The background below is written in decimal and comes back unchanged.
  EXPECT_EQ(stored.technology[2], 6356832);
  EXPECT_EQ(stored.back, 8421504);
}

TEST(DiagramDisplaySettings, ReadWithTheirDefaultsAndWrittenBack) {
  testsupport::TempSettings store;
  testsupport::HandedModel model;  // the diagram shows the model's items
  settings::SaveSetting("RES", "ScrollLHSRHSTogether", "False");
  // A text that is neither True nor False counts as not set, so the default applies.
  settings::SaveSetting("RES", "IncreaseColorContrast", "maybe");
  diagram::DisplaySettings settings(model.Model());
  settings.Load();
  using diagram::DisplaySetting;
  const std::pair<DisplaySetting, bool> expected[] = {
      {DisplaySetting::EmissionsOnCommodityRES, false}, {DisplaySetting::ShowDerivedEmissions, false},
      {DisplaySetting::ShowExplicitEmissions, true},    {DisplaySetting::ScrollLHSRHSTogether, false},
      {DisplaySetting::IncreaseColorContrast, false},   {DisplaySetting::BlackBackground, true},
  };
  for (const auto& [setting, value] : expected) {
    EXPECT_EQ(settings.Get(setting), value) << diagram::ValueName(setting);
    // Loading also writes every value back, so settings that were missing or unreadable are in the
    // store afterwards.
    EXPECT_EQ(settings::GetSetting("RES", diagram::ValueName(setting)), value ? "True" : "False");
  }
  settings.Set(DisplaySetting::ShowDerivedEmissions, true);
  EXPECT_FALSE(settings.Get(DisplaySetting::ShowDerivedEmissions));  // while derived emissions are off
  // The store keeps the choice even though Get holds it back.
  EXPECT_EQ(settings::GetSetting("RES", "ShowDerivedEmissions"), "True");
}

}  // namespace
