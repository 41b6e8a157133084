/*
 * Converts fonts and comment texts between their stored and shown forms, and sets or measures
 * controls. The status font is one shared object, which holds empty defaults until
 * GetSystemStatusFont fills it.
 */
#include "widgets/control_helpers.h"

#include <QToolTip>
#include <QWidget>

#include <cmath>

#include "core/text_helpers.h"

namespace modUtilities {

// Callers get a reference to the one object, so a later refill reaches them too.
StatusFont& SystemStatusFont() {
  static StatusFont font;
  return font;
}

QString CommentForBox(const std::string& comment) { return QString::fromStdString(ReplaceAll(comment, "\r\n", "\n")); }

std::string CommentFromBox(const QString& text) { return ReplaceAll(text.toStdString(), "\n", "\r\n"); }

void GetSystemStatusFont() { SystemStatusFont() = StatusFontOf(QToolTip::font()); }

StatusFont StatusFontOf(const QFont& font) {
  StatusFont status;
  status.Name = font.family().toStdString();
  // A font sized in pixels reports a point size of -1, so its pixels are converted: 12 pixels give
  // 12 * 72 / 96 = 9 points.
  status.PointSize = font.pointSizeF() > 0 ? static_cast<int>(std::lround(font.pointSizeF()))
                                            : static_cast<int>(std::lround(font.pixelSize() * 72.0 / 96.0));
  status.Bold = font.weight() > 400;
  status.Italic = font.italic();
  return status;
}

void SetControlsEnabledOrVisible(std::string_view propertyName, bool value, const std::vector<QWidget*>& controls) {
  // Lowered once here, so that the comparisons below ignore letter case.
  const QString name = QString::fromUtf8(propertyName.data(), static_cast<qsizetype>(propertyName.size())).toLower();
  for (QWidget* control : controls) {
    if (name == "enabled")
      control->setEnabled(value);
    else if (name == "visible")
      control->setVisible(value);
  }
}

float GetControlBottom(const QWidget* control) { return static_cast<float>(control->y() + control->height()); }

float GetControlRight(const QWidget* control) { return static_cast<float>(control->x() + control->width()); }

}  // namespace modUtilities
