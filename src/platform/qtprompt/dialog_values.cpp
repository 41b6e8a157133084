/*
 * Translates file filters and colour values between the prompt's form and Qt's.
 */
#include "platform/qtprompt/dialog_values.h"

namespace ui {

QStringList NameFilters(const std::vector<std::string>& filters) {
  QStringList out;
  for (const std::string& filter : filters) {
    const QString text = QString::fromStdString(filter);
    const qsizetype bar = text.indexOf('|');
    // A filter without a bar is passed on unchanged.
    if (bar < 0) {
      out << text;
      continue;
    }
    QString description = text.left(bar).trimmed();
    // Drops the bracketed end so that the patterns do not appear twice: "Model Databases
    // (*.mdb)|*.mdb" is cut to "Model Databases" and becomes "Model Databases (*.mdb)".
    if (description.endsWith(')') && description.contains('('))
      description = description.left(description.lastIndexOf('(')).trimmed();
    const QStringList patterns = text.mid(bar + 1).split(';', Qt::SkipEmptyParts);
    out << description + " (" + patterns.join(' ') + ")";
  }
  return out;
}

// For example 0x00336699 is red 0x99, green 0x66 and blue 0x33.
QColor ColourOf(unsigned value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

unsigned ColourValue(const QColor& colour) {
  return static_cast<unsigned>(colour.red()) | static_cast<unsigned>(colour.green()) << 8 |
         static_cast<unsigned>(colour.blue()) << 16;
}

}  // namespace ui
