#include "widgets/caption_width.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace widgets {

namespace {

// The title bar's icon, its buttons and the space around the caption, at the usual bar sizes.
constexpr int kTitleBarAllowance = 140;

}  // namespace

void WidenToCaption(QWidget& window) {
  QFont titleFont = QApplication::font();
  titleFont.setBold(true);
  const int needed = QFontMetrics(titleFont).horizontalAdvance(window.windowTitle()) + kTitleBarAllowance;
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  const int frame = window.frameGeometry().width() - window.width();
  const int room = screen->availableGeometry().width() - frame;
  const int width = std::min(std::max(window.width(), needed), std::max(window.width(), room));
  if (width <= window.width()) return;
  window.resize(width, window.height());
  // A widened window that now reaches past the screen's right edge moves left.
  const QRect free = screen->availableGeometry();
  const int overhang = window.frameGeometry().right() - free.right();
  if (overhang > 0) window.move(std::max(free.left(), window.x() - overhang), window.y());
}

}  // namespace widgets
