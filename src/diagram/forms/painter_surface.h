#pragma once
// The diagram's drawing surface over a Qt paint device (a pixmap, an image or a printer). Twips
// become device pixels by the device's logical resolution (px = tw × dpi / 1440), so fonts keep
// their point sizes and pens their pixel widths; "MS Sans Serif" stands for the application's
// general sans-serif family.

#include <QFont>
#include <QPainter>

#include "diagram/draw_surface.h"

class QPaintDevice;

namespace diagram {

class PainterSurface : public DrawSurface {
 public:
  // Paints on the device until EndPage or the end of the surface.
  explicit PainterSurface(QPaintDevice& device);

  void Clear(Colour backColour) override;
  void SetForeColor(Colour colour) override;
  void SetFont(const SurfaceFont& font) override;
  void SetLineWidth(int pixels) override;
  double TextWidth(std::string_view text) override;
  double TextHeight(std::string_view text) override;
  void Print(std::string_view text) override;
  void Line(double x1, double y1, double x2, double y2) override;
  void Rectangle(double x1, double y1, double x2, double y2) override;
  double Width() const override;
  double Height() const override;
  // Ends the painting; on a printer this sends the page.
  void EndPage() override;
  // Whether painting began on the device, and whether anything was painted.
  bool Active() const { return painter_.isActive(); }
  bool Painted() const { return painted_; }

 private:
  double X(double twips) const { return twips * dpiX_ / 1440.0; }
  double Y(double twips) const { return twips * dpiY_ / 1440.0; }
  void ApplyPen();

  QPaintDevice& device_;
  QPainter painter_;
  int dpiX_;
  int dpiY_;
  QFont font_;
  Colour fore_ = 0;
  int lineWidth_ = 1;
  bool painted_ = false;
};

}  // namespace diagram
