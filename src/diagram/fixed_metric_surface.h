#pragma once
// A drawing surface without a screen: it records every operation with its place, font and colour,
// and measures text with fixed metrics, so that the diagram's geometry, line breaking and hit
// tests can be checked exactly. A character of a font of size s points is 10 × s twips wide and a
// line 20 × s twips high.

#include <string>
#include <vector>

#include "diagram/draw_surface.h"

namespace diagram {

struct SurfaceOp {
  enum class Kind { Clear, Text, Line, Rectangle, EndPage };
  Kind kind = Kind::Text;
  // Text: its top-left in x1, y1. Line and Rectangle: the two points. Clear: nothing.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string text;
  Colour colour = 0;  // the fore colour; Clear: the back colour
  SurfaceFont font;   // the font of a text
  int lineWidth = 1;  // of a line or rectangle
};

class FixedMetricSurface : public DrawSurface {
 public:
  FixedMetricSurface(double width, double height) : width_(width), height_(height) {}

  void Clear(Colour backColour) override;
  void SetForeColor(Colour colour) override { foreColour_ = colour; }
  void SetFont(const SurfaceFont& font) override { font_ = font; }
  void SetLineWidth(int pixels) override { lineWidth_ = pixels; }
  double TextWidth(std::string_view text) override;
  double TextHeight(std::string_view text) override;
  // An empty text draws nothing and is not recorded; the position still moves.
  void Print(std::string_view text) override;
  void Line(double x1, double y1, double x2, double y2) override;
  void Rectangle(double x1, double y1, double x2, double y2) override;
  double Width() const override { return width_; }
  double Height() const override { return height_; }
  void EndPage() override;

  void Resize(double width, double height) {
    width_ = width;
    height_ = height;
  }
  const std::vector<SurfaceOp>& Ops() const { return ops_; }
  // The recorded operations of one kind, in drawing order.
  std::vector<SurfaceOp> OpsOf(SurfaceOp::Kind kind) const;
  void ForgetOps() { ops_.clear(); }

 private:
  void RecordShape(SurfaceOp::Kind kind, double x1, double y1, double x2, double y2);

  double width_;
  double height_;
  Colour foreColour_ = 0;
  SurfaceFont font_;
  int lineWidth_ = 1;
  std::vector<SurfaceOp> ops_;
};

}  // namespace diagram
