#pragma once
// The colours of the energy system diagram on screen: background, default drawing colour, one
// colour per commodity type (D, E, L, M) and one per technology type by position. They are read
// from the settings section "RES", lightened when contrast is asked for and mapped for a white
// background. Printing draws in black.

#include <array>

#include "diagram/draw_surface.h"

namespace diagram {

struct DiagramColours {
  Colour back = 0;
  Colour fore = 16777215;
  std::array<Colour, 4> commodity = {16711935, 16777215, 8421440, 33023};      // D, E, L, M
  std::array<Colour, 5> technology = {65535, 255, 16776960, 65280, 16711935};  // by TechnologyFlag order
  bool operator==(const DiagramColours&) const = default;
};

// ReadColorSettings: the eleven values, decimal or "&H" hexadecimal, each with its default.
DiagramColours ReadColorSettings();
// Pure red and pure green commodity and technology colours lightened.
void IncreaseColorContrastOfColors(DiagramColours& colours);
// A white background with black text; green, yellow, cyan and white lines darkened.
void SetWhiteBackgroundColors(DiagramColours& colours);
// The three steps in their order: read, then contrast, then the white background.
DiagramColours BuildColours(bool increaseContrast, bool blackBackground);

}  // namespace diagram
