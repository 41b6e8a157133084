/*
 * Computes the place of each label and marker and passes it to a visitor, inputs from top to
 * bottom and then outputs. Input labels end at an edge left of the box and output labels start at
 * an edge right of it, which leaves the gap for the stub lines. A visitor that returns true ends
 * the whole walk, not just the current side.
 */
#include "diagram/label_walk.h"

#include "core/text_helpers.h"

namespace diagram {

namespace {

// A commodity label whose text ends at `end` (input side) or starts at `start` (output side).
PlacedLabel CommodityLabel(DrawSurface& surface, bool input, const CommodityEntry& entry, double edge) {
  PlacedLabel label{.inputSide = input, .text = entry.name, .type = entry.type};
  // An input is measured by its trimmed name, so trailing blanks do not push the name away from
  // the edge it should end at.
  label.hitText = input ? modUtilities::TrimBlanks(entry.name) : entry.name;
  label.width = surface.TextWidth(label.hitText);
  label.left = input ? edge - label.width : edge;
  return label;
}

PlacedLabel Marker(DrawSurface& surface, bool input, double edge) {
  PlacedLabel label{.inputSide = input, .marker = true, .text = "+", .hitText = "+"};
  label.width = surface.TextWidth("+");
  label.left = input ? edge - label.width : edge;
  return label;
}

}  // namespace

void WalkBoxLabels(DrawSurface& surface, const ProcessBox& box, int left, int top, int width, int stub, int pitch,
                   int rowsPerSide, const LabelVisitor& visit) {
  for (const bool input : {true, false}) {
    const CommodityList& list = input ? box.inputs : box.outputs;
    const int skippingMode = input ? 2 : 3;
    const double edge = input ? left - stub : left + width + stub;
    int r = 0;
    for (const CommodityEntry& entry : list) {
      // The anchor is skipped before the row count rises, so the next label moves up and no row
      // stays empty.
      if (box.positionMode == skippingMode && entry.name == box.anchorCommodity) continue;
      ++r;
      const double rowY = top + r * pitch - pitch / 2.0;
      // With two rows and three entries left to show, the third becomes the marker. The break
      // leaves only this side, so the outputs still follow the inputs.
      if (r > rowsPerSide) {
        PlacedLabel marker = Marker(surface, input, edge);
        marker.rowY = rowY;
        marker.top = rowY - 0.6 * surface.TextHeight("+");
        if (visit(marker)) return;
        break;
      }
      PlacedLabel label = CommodityLabel(surface, input, entry, edge);
      label.rowY = rowY;
      label.top = rowY - surface.TextHeight(entry.name) / 2;
      if (visit(label)) return;
    }
  }
}

void WalkProcessViewLabels(DrawSurface& surface, int x0, int rows, const CommodityList& inputs, int firstInput,
                           const CommodityList& outputs, int firstOutput, const LabelVisitor& visit) {
  const double plusHeight = surface.TextHeight("+");
  for (const bool input : {true, false}) {
    const CommodityList& list = input ? inputs : outputs;
    const int first = input ? firstInput : firstOutput;
    const double edge = input ? x0 - 500 : x0 + 6500;
    // Starts one pitch above the first row, where the upper marker goes. With a "+" 240 high, y is
    // 1000 - 125 - 120 = 755; the first label then has its top at 1005 and its stub at 1125, the
    // middle of the first row.
    int y = Twips(1000 - 250 / 2.0 - plusHeight / 2);
    int count = 0;
    // Positions count from 1, hence list[i - 1]. A first position past the end of the list yields
    // neither labels nor markers.
    for (int i = first; i <= static_cast<int>(list.size()); ++i) {
      if (i == first && first > 1) {
        PlacedLabel above = Marker(surface, input, edge);
        above.top = y;
        if (visit(above)) return;
      }
      ++count;
      y += 250;
      if (count > rows) {
        PlacedLabel below = Marker(surface, input, edge);
        below.top = y;
        if (visit(below)) return;
        break;
      }
      PlacedLabel label = CommodityLabel(surface, input, list[i - 1], edge);
      label.top = y;
      label.rowY = y + plusHeight / 2;
      if (visit(label)) return;
    }
  }
}

}  // namespace diagram
