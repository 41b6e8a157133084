/*
 * Converts between twips and pixels through one shared font scale, so lengths converted in either
 * direction agree up to rounding.
 */
#include "widgets/twips.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace widgets {

namespace {

constexpr double kDesignLetterWidth = 6;  // pixels: the design font's dialog base unit at 96 dots per inch

double LetterWidthScale(const QFont& font) {
  static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // An average of 7.5 pixels gives 7.5 / 6 = 1.25; a narrower average of 5 is held at 1.
  const double average = QFontMetricsF(font).horizontalAdvance(letters) / letters.size();
  return std::max(1.0, average / kDesignLetterWidth);
}

}  // namespace

double FontScale() {
  // A missing application casts to null as well. Returning here keeps the static QFont below from
  // being built without a GUI application.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 1;
  // The measure is kept until the application's font changes.
  static QFont measured;
  // Zero means not measured yet, since a measured scale is at least 1.
  static double scale = 0;
  const QFont font = QGuiApplication::font();
  if (scale == 0 || font != measured) {
    measured = font;
    scale = LetterWidthScale(font);
  }
  return scale;
}

// Cuts the fraction off: at scale 1.25, 1500 twips give 125 pixels; at scale 1, 100 twips give 6.
int Pixels(int twips) { return static_cast<int>(twips * FontScale() / kTwipsPerPixel); }

QSize FontScaledSize(QSize design) {
  const double scale = FontScale();
  const auto scaled = [scale](int pixels) { return static_cast<int>(std::lround(pixels * scale)); };
  return {scaled(design.width()), scaled(design.height())};
}

int Twips(int pixels) { return static_cast<int>(std::lround(pixels * kTwipsPerPixel / FontScale())); }

}  // namespace widgets
