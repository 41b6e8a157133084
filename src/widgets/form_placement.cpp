/*
 * Stores a window's place, size and state in the user settings and brings them back when it opens
 * again. Saving and restoring find the values under the same section, named after the form. A form
 * without a stored place is centred over its parent's window or the main window. Event filters
 * that select a box's text or move its caret on focus stand beside this.
 */
#include "widgets/form_placement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>

#include "platform/settings/user_settings.h"
#include "widgets/twips.h"

namespace modFormUtilities {

namespace {

// True only while SaveFormPosition returns the form to its normal state, so that code run by that
// change can tell it from a user's action.
bool savingFormPosition = false;

constexpr Qt::WindowStates kNotNormal = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

// Forms with the same object name, or unnamed forms of the same class, share one stored place.
std::string SectionOf(const QWidget* form) {
  const QString name = form->objectName();
  return (name.isEmpty() ? QString(form->metaObject()->className()) : name).toStdString();
}

// The leading number of a stored text, as the old store's values were read: 0 when there is none.
int LeadingNumber(const std::string& text) {
  // Blanks are skipped here because from_chars does not skip them. " 12.6 px" gives 13, "abc"
  // gives 0, and 1e99 is held to the largest int before the conversion, which could not represent
  // it.
  const size_t start = text.find_first_not_of(" \t");
  if (start == std::string::npos) return 0;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
  if (error != std::errc() || !std::isfinite(value)) return 0;
  return static_cast<int>(std::lround(std::clamp(value, double(INT_MIN), double(INT_MAX))));
}

// Minimized is tested first, since a window can be minimized and maximized at once. Full screen
// shares code 2, so such a window comes back maximized.
int StateCode(Qt::WindowStates state) {
  if (state & Qt::WindowMinimized) return 1;
  if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) return 2;
  return 0;
}

// The window a dialog without a stored place is centred over: its parent's window, else the
// program's visible main window; none for the main window itself.
const QWidget* MainWindowFor(const QWidget* form) {
  if (const QWidget* parent = form->parentWidget()) return parent->window();
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (window != form && window->isVisible() && qobject_cast<const QMainWindow*>(window)) return window;
  return nullptr;
}

QRect ScreenRect(const QWidget* widget) {
  if (widget->isWindow()) return widget->frameGeometry();
  // A child's own position is relative to its parent, so it is mapped to the screen.
  return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

}  // namespace

void CentreForm(QWidget* form, const QWidget* over) {
  const QScreen* formScreen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
  const QRect target = over ? ScreenRect(over) : formScreen->geometry();
  const QSize size = form->frameGeometry().size();
  // No screen is found when the centre lies outside them all; the form's own screen then sets the
  // bounds.
  const QScreen* screen = QGuiApplication::screenAt(target.center());
  const QRect bounds = (screen ? screen : formScreen)->geometry();
  // A form 400 wide over a target at 100 that is 800 wide goes to 100 + 200 = 300. Only the left
  // and top edges are held on the screen, so a form too large for it runs off at the right and
  // bottom and keeps its title bar in reach.
  const int left = std::max(target.x() + (target.width() - size.width()) / 2, bounds.left());
  const int top = std::max(target.y() + (target.height() - size.height()) / 2, bounds.top());
  form->move(left, top);
}

void SelectAllText(QWidget* box) {
  if (auto* line = qobject_cast<QLineEdit*>(box))
    line->selectAll();
  else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
    plain->selectAll();
  else if (auto* rich = qobject_cast<QTextEdit*>(box))
    rich->selectAll();
}

namespace {

class SelectAllOnFocus : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) SelectAllText(static_cast<QWidget*>(watched));
    // False lets the event go on to the box, which still has to handle the focus itself.
    return false;
  }
};

class CaretAtEndOnFocus : public QObject {
 public:
  explicit CaretAtEndOnFocus(QLineEdit& box) : QObject(&box) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      auto* box = static_cast<QLineEdit*>(watched);
      // The box handles its focus event after this filter and may select its text then, so the
      // caret is moved once control is back in the event loop. Passing the box as context drops
      // the call if the box is destroyed first.
      QTimer::singleShot(0, box, [box] { box->end(false); });
    }
    return false;
  }
};

}  // namespace

// The box is the filter's parent and deletes it.
void SelectAllTextOnFocus(QWidget* box) { box->installEventFilter(new SelectAllOnFocus(box)); }

void PutCaretAtEndOnFocus(QLineEdit& box) { box.installEventFilter(new CaretAtEndOnFocus(box)); }

QSize OpeningSize(const QWidget* form) {
  const QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
  return widgets::FontScaledSize(form->size()).boundedTo(screen->availableGeometry().size());
}

void RestoreFormPosition(QWidget* form, std::optional<int> defaultWidth, std::optional<int> defaultHeight) {
  const QSize design = OpeningSize(form);
  const int width = defaultWidth.value_or(design.width());
  const int height = defaultHeight.value_or(design.height());
  // The form must be in its normal state before it is sized and moved, as the stored values are
  // its normal bounds.
  form->setWindowState(form->windowState() & ~kNotNormal);
  const std::string section = SectionOf(form);
  const auto read = [&](const char* key, int fallback) {
    return LeadingNumber(settings::GetSetting(section, key, std::to_string(fallback)));
  };
  // The size is set before the place because centring works from the form's size.
  form->resize(read("Width", width), read("Height", height));
  // One stored coordinate is enough to count as a place; the other is then read as 0.
  const bool placed =
      !settings::GetSetting(section, "Left", "").empty() || !settings::GetSetting(section, "Top", "").empty();
  if (placed)
    form->move(read("Left", 0), read("Top", 0));
  else
    CentreForm(form, MainWindowFor(form));
  // The state comes last, so that the bounds just set remain those the window returns to.
  switch (read("WindowState", 0)) {
    case 1: form->setWindowState(form->windowState() | Qt::WindowMinimized); break;
    case 2: form->setWindowState(form->windowState() | Qt::WindowMaximized); break;
    default: break;
  }
}

bool SavingFormPosition() { return savingFormPosition; }

void SaveFormPosition(QWidget* form) {
  const std::string section = SectionOf(form);
  // Read before the form is returned to normal below, after which the code would be 0.
  const int state = StateCode(form->windowState());
  settings::SaveSetting(section, "WindowState", std::to_string(state));
  QRect bounds(form->pos(), form->size());
  if (state != 0) {
    // The normal bounds are the inner area's; their frame is taken to be as wide as the present one.
    const QPoint frameOffset = form->geometry().topLeft() - form->pos();
    // With the frame at (0, 0) and the inner area at (8, 31), the offset is (8, 31), and normal
    // bounds at (108, 131) are stored as (100, 100).
    if (form->normalGeometry().isValid()) bounds = form->normalGeometry().translated(-frameOffset);
    savingFormPosition = true;
    // The form stays in its normal state after the call.
    form->setWindowState(form->windowState() & ~kNotNormal);
    savingFormPosition = false;
  }
  // Left and Top are the frame's corner, while Width and Height are the inner area's, matching
  // what move and resize expect on restoring.
  settings::SaveSetting(section, "Left", std::to_string(bounds.x()));
  settings::SaveSetting(section, "Top", std::to_string(bounds.y()));
  settings::SaveSetting(section, "Width", std::to_string(bounds.width()));
  settings::SaveSetting(section, "Height", std::to_string(bounds.height()));
}

}  // namespace modFormUtilities
