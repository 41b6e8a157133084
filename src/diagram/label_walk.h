#pragma once
// The labels and "+" markers of the diagram in drawing order, placed as the drawing places them:
// one walk serves the drawing and the hit test, so that a click finds what was drawn.

#include <functional>
#include <string>

#include "diagram/draw_surface.h"
#include "diagram/res_diagram.h"

namespace diagram {

struct PlacedLabel {
  bool inputSide = false;
  bool marker = false;
  double rowY = 0;  // where its stub runs
  double left = 0, top = 0;
  double width = 0;     // of the text it is placed by
  std::string text;     // as printed
  std::string hitText;  // as a hit reports it: an input's name trimmed, an output's as stored
  std::string type;     // of the commodity
};

// Returns true to end the walk.
using LabelVisitor = std::function<bool(const PlacedLabel&)>;

// The labels of a process box of the given layout (measured in the surface's current font).
void WalkBoxLabels(DrawSurface& surface, const ProcessBox& box, int left, int top, int width, int stub, int pitch,
                   int rowsPerSide, const LabelVisitor& visit);

// The labels of the process view: the rows from the first rows on, a "+" above when rows are
// scrolled away and a "+" below when more follow (measured in the surface's current font).
void WalkProcessViewLabels(DrawSurface& surface, int x0, int rows, const CommodityList& inputs, int firstInput,
                           const CommodityList& outputs, int firstOutput, const LabelVisitor& visit);

}  // namespace diagram
