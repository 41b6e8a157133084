/*
 * Builds the diagram's palette in steps on one struct: stored values over the built-in defaults,
 * then two optional mappings. The mappings compare exact colour numbers, so a colour they do not
 * list passes through unchanged and each step sees the result of the one before.
 */
#include "diagram/diagram_colours.h"

#include <string>

#include "core/colour_text.h"
#include "platform/settings/user_settings.h"

namespace diagram {

namespace {

constexpr const char* kColoursSection = "RES";
// Names are matched to the colour arrays by index, so both lists must keep the order of
// DiagramColours.
constexpr const char* kCommodityNames[] = {"Comm End-Use Demand Color", "Comm Energy Carrier Color",
                                           "Comm Material Color", "Comm Emission Color"};
constexpr const char* kTechnologyNames[] = {"Tech Conversion Color", "Tech Demand Color", "Tech Process Color",
                                            "Tech Resource Color", "Blending Process Color"};

// The default is passed as decimal text, so it takes the same conversion as a stored value.
Colour Read(const char* name, Colour fallback) {
  return core::ColourFromText(settings::GetSetting(kColoursSection, name, std::to_string(fallback)));
}

template <class Map>
void MapLineColours(DiagramColours& colours, Map map) {
  for (Colour& colour : colours.commodity) colour = map(colour);
  for (Colour& colour : colours.technology) colour = map(colour);
}

}  // namespace

DiagramColours ReadColorSettings() {
  DiagramColours colours;
  colours.back = Read("RES BackColor", colours.back);
  colours.fore = Read("RES ForeColor", colours.fore);
  for (size_t k = 0; k < colours.commodity.size(); ++k)
    colours.commodity[k] = Read(kCommodityNames[k], colours.commodity[k]);
  for (size_t k = 0; k < colours.technology.size(); ++k)
    colours.technology[k] = Read(kTechnologyNames[k], colours.technology[k]);
  return colours;
}

void IncreaseColorContrastOfColors(DiagramColours& colours) {
  // Red is in the low byte: 255 (0x0000FF) becomes 0x6060FF and 65280 (0x00FF00) becomes 0x60FF60.
  MapLineColours(colours, [](Colour colour) {
    if (colour == 255) return 6316287;
    if (colour == 65280) return 6356832;
    return colour;
  });
}

void SetWhiteBackgroundColors(DiagramColours& colours) {
  colours.back = 16777215;
  colours.fore = 0;
  MapLineColours(colours, [](Colour colour) {
    switch (colour) {
      case 65280: return 49152;
      case 65535: return 41120;
      case 16776960: return 12632064;
      case 16777215: return 0;
      default: return colour;
    }
  });
}

DiagramColours BuildColours(bool increaseContrast, bool blackBackground) {
  DiagramColours colours = ReadColorSettings();
  // Contrast must come first: green lightened here is no longer 65280, so the white background
  // step leaves it as it is.
  if (increaseContrast) IncreaseColorContrastOfColors(colours);
  if (!blackBackground) SetWhiteBackgroundColors(colours);
  return colours;
}

}  // namespace diagram
