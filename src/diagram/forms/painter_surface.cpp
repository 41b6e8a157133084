/*
 * Draws in twips on a pixel device: positions are scaled to pixels on the way in, and font metrics
 * are scaled back to twips on the way out. Colour, pen width and font are kept in fields, so a
 * change to one setting leaves the others as they were and text is measured in the font it is
 * printed in. Clearing, lines, rectangles and non-empty text mark the surface as painted;
 * measuring and changing settings do not.
 */
#include "diagram/forms/painter_surface.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPen>

#include "platform/qtprompt/dialog_values.h"

namespace diagram {

namespace {

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

PainterSurface::PainterSurface(QPaintDevice& device)
    : device_(device), painter_(&device), dpiX_(device.logicalDpiX()), dpiY_(device.logicalDpiY()) {
  SetFont({});
  ApplyPen();
}

void PainterSurface::Clear(Colour backColour) {
  painted_ = true;
  painter_.fillRect(QRectF(0, 0, device_.width(), device_.height()), ui::ColourOf(static_cast<unsigned>(backColour)));
  SetCurrent(0, 0);
}

void PainterSurface::SetForeColor(Colour colour) {
  fore_ = colour;
  ApplyPen();
}

void PainterSurface::SetFont(const SurfaceFont& font) {
  font_ = QFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
  font_.setPointSizeF(font.size);
  font_.setBold(font.bold);
  font_.setUnderline(font.underline);
  painter_.setFont(font_);
}

void PainterSurface::SetLineWidth(int pixels) {
  lineWidth_ = pixels;
  ApplyPen();
}

// Builds the pen from both stored fields, so a new colour keeps the width and the reverse. Without
// a brush, rectangles stay outlines and do not cover what lies beneath them.
void PainterSurface::ApplyPen() {
  QPen pen(ui::ColourOf(static_cast<unsigned>(fore_)));
  pen.setWidth(lineWidth_);
  pen.setCosmetic(true);
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
}

// At 96 dpi an advance of 48 pixels gives 48 * 1440 / 96 = 720 twips.
double PainterSurface::TextWidth(std::string_view text) {
  return QFontMetricsF(font_, &device_).horizontalAdvance(ToQString(text)) * 1440.0 / dpiX_;
}

double PainterSurface::TextHeight(std::string_view) { return QFontMetricsF(font_, &device_).height() * 1440.0 / dpiY_; }

void PainterSurface::Print(std::string_view text) {
  if (!text.empty()) {
    painted_ = true;
    // Qt places text by its baseline, while the current position is the top of the line, hence the
    // shift by the ascent.
    const double ascent = QFontMetricsF(font_, &device_).ascent();
    painter_.drawText(QPointF(X(CurrentX()), Y(CurrentY()) + ascent), ToQString(text));
  }
  NextLine(TextHeight(text));
}

void PainterSurface::Line(double x1, double y1, double x2, double y2) {
  painted_ = true;
  painter_.drawLine(QPointF(X(x1), Y(y1)), QPointF(X(x2), Y(y2)));
}

void PainterSurface::Rectangle(double x1, double y1, double x2, double y2) {
  painted_ = true;
  painter_.drawRect(QRectF(QPointF(X(x1), Y(y1)), QPointF(X(x2), Y(y2))).normalized());
}

double PainterSurface::Width() const { return device_.width() * 1440.0 / dpiX_; }

double PainterSurface::Height() const { return device_.height() * 1440.0 / dpiY_; }

void PainterSurface::EndPage() {
  if (painter_.isActive()) painter_.end();
}

}  // namespace diagram
