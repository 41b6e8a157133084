/*
 * Records drawing calls as a list of operations and answers text measurements by plain arithmetic
 * on the font size. Colour, font and line width are state: a call copies the values in force into
 * its operation, so later changes leave recorded ones alone. The list grows until ForgetOps
 * empties it.
 */
#include "diagram/fixed_metric_surface.h"

#include <algorithm>

namespace diagram {

namespace {

// Characters, not bytes, of UTF-8 text.
double Characters(std::string_view text) {
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter such as
  // "é" counts once.
  return static_cast<double>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

// Earlier operations stay in the list; only the drawing position goes back to the origin.
void FixedMetricSurface::Clear(Colour backColour) {
  ops_.push_back({.kind = SurfaceOp::Kind::Clear, .colour = backColour});
  SetCurrent(0, 0);
}

// Five characters at size 8 measure 5 × 10 × 8 = 400 twips.
double FixedMetricSurface::TextWidth(std::string_view text) { return Characters(text) * 10 * font_.size; }

double FixedMetricSurface::TextHeight(std::string_view) { return 20 * font_.size; }

void FixedMetricSurface::Print(std::string_view text) {
  if (!text.empty())
    ops_.push_back({.kind = SurfaceOp::Kind::Text,
                    .x1 = CurrentX(),
                    .y1 = CurrentY(),
                    .text = std::string(text),
                    .colour = foreColour_,
                    .font = font_});
  // Moves on only after the text is recorded, as the operation takes its place from the current
  // position.
  NextLine(TextHeight(text));
}

void FixedMetricSurface::Line(double x1, double y1, double x2, double y2) {
  RecordShape(SurfaceOp::Kind::Line, x1, y1, x2, y2);
}

void FixedMetricSurface::Rectangle(double x1, double y1, double x2, double y2) {
  RecordShape(SurfaceOp::Kind::Rectangle, x1, y1, x2, y2);
}

void FixedMetricSurface::RecordShape(SurfaceOp::Kind kind, double x1, double y1, double x2, double y2) {
  ops_.push_back(
      {.kind = kind, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = foreColour_, .lineWidth = lineWidth_});
}

void FixedMetricSurface::EndPage() { ops_.push_back({.kind = SurfaceOp::Kind::EndPage}); }

// Returns copies, which stay valid after ForgetOps.
std::vector<SurfaceOp> FixedMetricSurface::OpsOf(SurfaceOp::Kind kind) const {
  std::vector<SurfaceOp> found;
  std::copy_if(ops_.begin(), ops_.end(), std::back_inserter(found),
               [kind](const SurfaceOp& op) { return op.kind == kind; });
  return found;
}

}  // namespace diagram
