// The process view: one process in a large box under the title, its input commodities on the
// left and its output commodities on the right, each column scrolled on its own.

#include <algorithm>
#include <cmath>

#include "core/text_helpers.h"
#include "diagram/label_walk.h"
#include "diagram/res_diagram.h"

namespace diagram {

namespace {

// These sizes must agree with the literal numbers in WalkProcessViewLabels: it uses 1000 and 250
// for the rows, 500 for the left edge and 6500, which is kBoxWidth plus kLine, for the right. A
// change here alone would part the labels from their stubs and box.
constexpr int kBoxWidth = 6000;
constexpr int kBoxTop = 1000;
constexpr int kProcessRowPitch = 250;
constexpr int kMinimumRows = 4;
constexpr int kLine = 500;

}  // namespace

// Takes the rows that fit below the box top, less one for the lower marker, caps them at the
// longer list and then applies the minimum. A height of 4100 gives floor(3100 / 250) - 1 = 11;
// with 7 inputs and 3 outputs that becomes 7, and with 2 and 1 it becomes 4. The minimum comes
// last, so it holds even on a surface too short for it.
int ProcessViewRows(double surfaceHeight, size_t inputs, size_t outputs) {
  int rows = static_cast<int>(std::floor((surfaceHeight - kBoxTop) / kProcessRowPitch)) - 1;
  rows = std::min(rows, static_cast<int>(std::max(inputs, outputs)));
  return std::max(rows, kMinimumRows);
}

void ResDiagram::ShowTechnologyRES(DrawSurface& surface, const std::string& process, const std::string& description,
                                   bool printing, bool keepScrollRange) {
  view_ = View::Process;
  // The links are read and both columns go back to the top only when the process changes. Showing
  // the same process again keeps its lists, description and scroll positions.
  if (process != technology_) {
    technology_ = process;
    technologyDesc_ = description;
    inputs_ = GetTechnologyInputs(process);
    outputs_ = GetTechnologyOutputs(process);
    firstInput_ = 1;
    firstOutput_ = 1;
  }
  DrawTechnologyRES(surface, printing, keepScrollRange);
}

void ResDiagram::DrawTechnologyRES(DrawSurface& surface, bool printing, bool keepScrollRange) {
  const Colour defaultColour = BeginDrawing(surface, printing, 1, technology_, technologyDesc_);
  const int x0 = Twips((surface.Width() - kBoxWidth) * 0.5);
  const int rows = ProcessViewRows(surface.Height(), inputs_.size(), outputs_.size());
  const int boxHeight = rows * kProcessRowPitch;
  // A printout leaves the scroll bars alone but still starts each column at its current scroll
  // position.
  if (!printing)
    SetScrollBars(static_cast<int>(inputs_.size()), static_cast<int>(outputs_.size()), rows, firstInput_, firstOutput_,
                  keepScrollRange);
  surface.SetForeColor(defaultColour);
  // Must come before the walk, which measures the labels in the current font.
  surface.SetFont({.size = 10});
  WalkProcessViewLabels(surface, x0, rows, inputs_, firstInput_, outputs_, firstOutput_, [&](const PlacedLabel& label) {
    if (label.marker) {
      surface.SetForeColor(defaultColour);
    } else {
      surface.SetForeColor(GetCommodityColor(label.type, printing));
      const double edge = label.inputSide ? x0 : x0 + kBoxWidth;
      surface.Line(edge, label.rowY, label.inputSide ? edge - kLine : edge + kLine, label.rowY);
    }
    surface.SetCurrent(label.left, label.top);
    surface.Print(label.text);
    return false;
  });

  const std::string type = GetTechnologyType(technology_);
  surface.SetForeColor(GetTechnologyColor(type, printing));
  const std::string header = GetTechnologyHeader(type);
  surface.Rectangle(x0, kBoxTop, x0 + kBoxWidth, kBoxTop + boxHeight);

  const SurfaceFont titleFont{.size = 12, .bold = true};
  surface.SetFont(titleFont);
  const std::string title = modUtilities::TrimBlanks(technology_) + " : " + modUtilities::TrimBlanks(technologyDesc_);
  PrintBoxTitle(surface, x0, kBoxTop, kBoxWidth, boxHeight, title);
  // Set again so that the header is measured and printed in this font, whatever PrintBoxTitle
  // leaves on the surface.
  surface.SetFont(titleFont);
  // Centres the header over the box and rests it on the top edge: a header 1200 wide starts at x0
  // + 2400.
  surface.SetCurrent(x0 + (kBoxWidth - surface.TextWidth(header)) / 2, kBoxTop - surface.TextHeight(header));
  surface.Print(header);
  if (printing) surface.EndPage();
}

}  // namespace diagram
