#pragma once
// Conversions between the prompt's values and the Qt dialogs' values.

#include <QColor>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace ui {

// Filters "description|pattern;pattern" as the file dialog's name filters "description (pattern
// pattern)". A description that already ends with its patterns in brackets keeps only its words.
QStringList NameFilters(const std::vector<std::string>& filters);

// Colours as the old colour value 0x00BBGGRR, red in the low byte.
QColor ColourOf(unsigned value);
unsigned ColourValue(const QColor& colour);

}  // namespace ui
