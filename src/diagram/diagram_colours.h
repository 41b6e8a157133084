#pragma once
// The colours of the energy system diagram on screen: background, default drawing colour, one
// colour per commodity type (D, E, L, M) and one per technology type by position. Printing draws
// in black.

#include <array>

#include "diagram/draw_surface.h"

namespace diagram {

struct DiagramColours {
  Colour back = 0;                                                             // "RES BackColor"
  Colour fore = 16777215;                                                      // "RES ForeColor"
  std::array<Colour, 4> commodity = {16711935, 16777215, 8421440, 33023};      // D, E, L, M
  std::array<Colour, 5> technology = {65535, 255, 16776960, 65280, 16711935};  // by TechnologyFlag order
  bool operator==(const DiagramColours&) const = default;
};

}  // namespace diagram
