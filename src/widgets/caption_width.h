#pragma once
// A window wide enough for its texts: the title bar cuts a caption that is wider than the window,
// and a box (a line edit or a drop-down list) cuts a text that is wider than the box.

#include <initializer_list>

class QWidget;

namespace widgets {

// Widens the window, never narrows it, so that its title bar shows the whole caption beside the
// bar's icon and buttons; no wider than the screen's free width, and moved left where it would
// reach past the screen's right edge.
void WidenToCaption(QWidget& window);

// The window's width widened until each of the boxes (a line edit or a drop-down list) shows its
// current text whole, within the screen's free width. Lays the shown window out at the widths it
// tries; the caller gives the window the width returned.
int WidthShowingTexts(QWidget& window, std::initializer_list<const QWidget*> boxes);

}  // namespace widgets
