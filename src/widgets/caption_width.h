#pragma once
// A window wide enough for its caption: the title bar cuts a caption that is wider than the window.

class QWidget;

namespace widgets {

// Widens the window, never narrows it, so that its title bar shows the whole caption beside the
// bar's icon and buttons; no wider than the screen's free width, and moved left where it would
// reach past the screen's right edge.
void WidenToCaption(QWidget& window);

}  // namespace widgets
