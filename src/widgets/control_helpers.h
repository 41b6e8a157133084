#pragma once
// Small helpers on controls, and the status font that the grids' text tips use.

#include <QFont>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace modUtilities {

// The system's status and tool-tip font, read at start-up and when some grid windows load.
struct StatusFont {
  std::string Name;
  int PointSize = 0;
  bool Bold = false;
  bool Italic = false;
};

// The program-wide status font.
StatusFont& SystemStatusFont();

// Fills SystemStatusFont from the tool-tip font of the desktop.
void GetSystemStatusFont();

// A font as a status font: a size given in pixels becomes points at 96 pixels per inch, rounded;
// bold is any weight above normal (400).
StatusFont StatusFontOf(const QFont& font);

// "enabled" or "visible" (any letter case) set that property of every control to the value; any
// other property name changes nothing.
void SetControlsEnabledOrVisible(std::string_view propertyName, bool value, const std::vector<QWidget*>& controls);

// Comments keep the CR LF line ends of the stored texts; their multi-line boxes show plain line
// breaks.
QString CommentForBox(const std::string& comment);
std::string CommentFromBox(const QString& text);

// Top + Height and Left + Width of a control, in its container's pixels.
float GetControlBottom(const QWidget* control);
float GetControlRight(const QWidget* control);

}  // namespace modUtilities
