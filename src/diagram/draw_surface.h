#pragma once
// The surface the energy system diagram draws on: the window's picture or a printer page. Every
// position and size is in twips (1/1440 inch); line widths are in device pixels; colours are
// 0x00BBGGRR (red in the low byte).

#include <cstdint>
#include <string>
#include <string_view>

namespace diagram {

using Colour = std::int32_t;

struct SurfaceFont {
  std::string name = "MS Sans Serif";
  double size = 8;  // points
  bool bold = false;
  bool underline = false;
  bool operator==(const SurfaceFont&) const = default;
};

class DrawSurface {
 public:
  virtual ~DrawSurface() = default;

  // Fills the whole surface with the back colour.
  virtual void Clear(Colour backColour) = 0;
  virtual void SetForeColor(Colour colour) = 0;
  virtual void SetFont(const SurfaceFont& font) = 0;
  virtual void SetLineWidth(int pixels) = 0;

  // Measured with the current font.
  virtual double TextWidth(std::string_view text) = 0;
  virtual double TextHeight(std::string_view text) = 0;

  // Prints the text in the fore colour with its top-left at the current position, which then
  // moves to the start of the next line (x 0, y one text height lower).
  virtual void Print(std::string_view text) = 0;
  virtual void Line(double x1, double y1, double x2, double y2) = 0;
  // The outline of the rectangle between two corners.
  virtual void Rectangle(double x1, double y1, double x2, double y2) = 0;

  virtual double Width() const = 0;
  virtual double Height() const = 0;
  // On a printer page: ends the page, which sends it.
  virtual void EndPage() = 0;

  void SetCurrent(double x, double y) {
    currentX_ = x;
    currentY_ = y;
  }
  double CurrentX() const { return currentX_; }
  double CurrentY() const { return currentY_; }

 protected:
  // For Print: the next line's start.
  void NextLine(double textHeight) {
    currentX_ = 0;
    currentY_ += textHeight;
  }

 private:
  double currentX_ = 0;
  double currentY_ = 0;
};

}  // namespace diagram
