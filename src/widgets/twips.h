#pragma once
// Window geometry of the design is given in twips: 15 to a pixel at 96 dots per inch, for the
// design's font (MS Sans Serif, 8 points). The application's font is usually wider, so a twip is
// scaled by how much wider its letters are than the design font's; captions sized for the design
// font then fit in the controls made for them.

#include <QSize>

namespace widgets {

inline constexpr int kTwipsPerPixel = 15;

// The application font's average letter width (A to Z and a to z) over the design font's, never
// below 1; 1 without a GUI application.
double FontScale();

int Pixels(int twips);
int Twips(int pixels);

// A window's design size in pixels, widened as twips are: the room its captions take grows with
// the font.
QSize FontScaledSize(QSize design);

}  // namespace widgets
