#include "widgets/caption_width.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QWidget>

#include <algorithm>

namespace widgets {

namespace {

// The title bar's icon, its buttons and the space around the caption, at the usual bar sizes.
constexpr int kTitleBarAllowance = 140;
// A line edit keeps this many pixels free on either side of its text, and one beside it for the
// caret; a drop-down list draws its text this many pixels inside its text field.
constexpr int kLineEditTextMargin = 2;
constexpr int kCaretWidth = 1;
constexpr int kComboTextInset = 1;

const QScreen& ScreenOf(const QWidget& window) {
  return window.screen() ? *window.screen() : *QGuiApplication::primaryScreen();
}

// The widest the window may be: the screen's free width less its frame.
int RoomOnScreen(const QWidget& window) {
  return ScreenOf(window).availableGeometry().width() - (window.frameGeometry().width() - window.width());
}

// The pixels a box lacks to show its current text whole; none for a hidden box or other widgets.
int TextShortfall(const QWidget& box) {
  if (!box.isVisibleTo(box.window())) return 0;
  if (const auto* combo = qobject_cast<const QComboBox*>(&box)) {
    if (combo->isEditable()) return combo->lineEdit() ? TextShortfall(*combo->lineEdit()) : 0;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.frame = combo->hasFrame();
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    return combo->fontMetrics().horizontalAdvance(combo->currentText()) + 2 * kComboTextInset - field.width();
  }
  if (const auto* edit = qobject_cast<const QLineEdit*>(&box)) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).marginsRemoved(edit->textMargins());
    return edit->fontMetrics().horizontalAdvance(edit->text()) + kCaretWidth + 2 * kLineEditTextMargin -
           contents.width();
  }
  return 0;
}

int Shortfall(std::initializer_list<const QWidget*> boxes) {
  int shortfall = 0;
  for (const QWidget* box : boxes) shortfall = std::max(shortfall, TextShortfall(*box));
  return shortfall;
}

void LayOut(QWidget& window, int width) {
  window.resize(width, window.height());
  if (window.layout()) {
    window.layout()->invalidate();
    window.layout()->activate();
  }
}

}  // namespace

void WidenToCaption(QWidget& window) {
  QFont titleFont = QApplication::font();
  titleFont.setBold(true);
  const int needed = QFontMetrics(titleFont).horizontalAdvance(window.windowTitle()) + kTitleBarAllowance;
  const int width = std::min(std::max(window.width(), needed), std::max(window.width(), RoomOnScreen(window)));
  if (width <= window.width()) return;
  window.resize(width, window.height());
  // A widened window that now reaches past the screen's right edge moves left.
  const QRect free = ScreenOf(window).availableGeometry();
  const int overhang = window.frameGeometry().right() - free.right();
  if (overhang > 0) window.move(std::max(free.left(), window.x() - overhang), window.y());
}

int WidthShowingTexts(QWidget& window, std::initializer_list<const QWidget*> boxes) {
  const int room = RoomOnScreen(window);
  // Boxes grow with the window as their layouts share the width out, a pixel at a time where the
  // shares round; the window widens until none lacks room, or stops where none grows at all.
  const int first = Shortfall(boxes);
  for (int lacking = first; lacking > 0 && window.width() < room;) {
    LayOut(window, std::min(window.width() + lacking, room));
    lacking = Shortfall(boxes);
    if (lacking >= first) break;
  }
  return window.width();
}

}  // namespace widgets
