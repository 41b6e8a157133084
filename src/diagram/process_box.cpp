// A process box with its input and output stubs and labels, and the hit test over its labels.

#include "core/text_helpers.h"
#include "diagram/label_walk.h"
#include "diagram/res_diagram.h"

namespace diagram {

// Geometry fills the members by position from a braced list, so their order matters. The left and
// top come last because they are worked out afterwards from the box's position.
struct ResDiagram::BoxGeometry {
  int width, height, stub, pitch, rowsPerSide;
  double labelSize, titleSize;
  bool titleBold;
  int left = 0, top = 0;
};

// Gives the drawing and the hit test the same layout. An unknown size or position mode is reported
// and yields no geometry, and both callers then stop before they touch the surface.
std::optional<ResDiagram::BoxGeometry> ResDiagram::Geometry(const ProcessBox& box) {
  BoxGeometry g;
  if (box.sizeMode == 1) {
    g = {6000, 1500, 500, 250, 6, 10, 12, true};
  } else if (box.sizeMode == 2) {
    g = {2800, 480, 250, 240, 2, 8, 8, false};
  } else {
    Say("logic error 2 in DrawTechnologyRES2");
    return std::nullopt;
  }
  // The y of a box is its vertical middle: y = 3000 with height 480 gives a top of 2760.
  g.top = Twips(box.y - g.height / 2.0);
  switch (box.positionMode) {
    case 1:
      Say("logic error 3 in DrawTechnologyRES2");
      g.left = Twips(box.x - g.width / 2.0);
      break;
    // Here x is the left edge of the box, and in mode 3 its right edge: x = 5000 with width 2800
    // puts the left at 2200.
    case 2: g.left = box.x; break;
    case 3: g.left = box.x - g.width; break;
    default: Say("logic error 5 in DrawTechnologyRES2"); return std::nullopt;
  }
  return g;
}

void ResDiagram::DrawTechnologyRES2(DrawSurface& surface, Colour foreColour, bool printing, const ProcessBox& box) {
  const std::optional<BoxGeometry> geometry = Geometry(box);
  if (!geometry) return;
  const BoxGeometry& g = *geometry;
  surface.SetForeColor(foreColour);
  surface.SetFont({.size = g.labelSize});
  WalkBoxLabels(surface, box, g.left, g.top, g.width, g.stub, g.pitch, g.rowsPerSide, [&](const PlacedLabel& label) {
    if (label.marker) {
      surface.SetForeColor(foreColour);
    } else {
      surface.SetForeColor(GetCommodityColor(label.type, printing));
      // The stub runs outwards from the box and ends where the walk sets the label's edge. With
      // left = 5000 and stub = 250, an input's line runs from 5000 to 4750 and its text ends at
      // 4750.
      const double edge = label.inputSide ? g.left : g.left + g.width;
      surface.Line(edge, label.rowY, label.inputSide ? edge - g.stub : edge + g.stub, label.rowY);
    }
    surface.SetCurrent(label.left, label.top);
    surface.Print(label.text);
    return false;
  });

  surface.SetForeColor(GetTechnologyColor(GetTechnologyType(box.name), printing));
  surface.Rectangle(g.left, g.top, g.left + g.width, g.top + g.height);
  // The title font may be set only after the walk, which measures the labels in the label font.
  surface.SetFont({.size = g.titleSize, .bold = g.titleBold});
  const std::string title = modUtilities::TrimBlanks(box.name) + " : " + modUtilities::TrimBlanks(box.description);
  PrintBoxTitle(surface, g.left, g.top, g.width, g.height, title);
}

std::optional<LabelHit> ResDiagram::HitTestTechnologyRES2(DrawSurface& surface, double x, double y,
                                                          const ProcessBox& box) {
  const std::optional<BoxGeometry> geometry = Geometry(box);
  if (!geometry) return std::nullopt;
  const BoxGeometry& g = *geometry;
  // The font has to be the one used for drawing, or the measured widths would not match the labels
  // on the surface.
  surface.SetFont({.size = g.labelSize});
  const int height = Twips(surface.TextHeight("+"));
  std::optional<LabelHit> hit;
  WalkBoxLabels(surface, box, g.left, g.top, g.width, g.stub, g.pitch, g.rowsPerSide, [&](const PlacedLabel& label) {
    // Every label is tested with the height of "+", and the first one that contains the point ends
    // the walk. A marker can be hit too and is reported with the text "+".
    if (PointInRect(x, y, Twips(label.left), Twips(label.width), Twips(label.top), height))
      hit = LabelHit{label.inputSide, label.hitText};
    return hit.has_value();
  });
  return hit;
}

}  // namespace diagram
