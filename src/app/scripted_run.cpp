/*
 * Plays a script of steps against the running program, on the program's own thread.
 * FromEnvironment loads the steps; Start arms a timer, and each Tick takes at most one step off
 * the queue and hands it to Run. Because the timer also fires inside the event loop of a modal
 * window, a later step can work the window that an earlier step opened and still waits for.
 * Progress, dialogs and errors go to the standard output as lines, and the first failure ends the
 * run with code 3.
 */
#include "app/scripted_run.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPoint>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVariant>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <utility>

#include "platform/prompt/scripted_prompt.h"

namespace app {

namespace {

constexpr int kPauseMs = 50;  // between two looks at the program

// The first word of `text` and the rest after the blanks that follow it.
std::pair<std::string, std::string> FirstWord(const std::string& text) {
  // "set box  two words" gives "set" and "box  two words"; a second call on that rest gives "box"
  // and "two words". Only the blanks right after the first word are dropped. A text without a
  // blank is all first word.
  const size_t end = text.find(' ');
  if (end == std::string::npos) return {text, ""};
  const size_t rest = text.find_first_not_of(' ', end);
  return {text.substr(0, end), rest == std::string::npos ? "" : text.substr(rest)};
}

// Each line break becomes a backslash and an n, so a message stays on one output line. "a\r\nb"
// counts as one break: the \r is skipped because a \n follows, while a lone \r is a break itself.
// An "expect" step compares with this form, so its text must spell breaks the same way.
std::string OneLine(const std::string& text) {
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    line += text[i] == '\n' || text[i] == '\r' ? std::string("\\n") : std::string(1, text[i]);
  }
  return line;
}

const char* IconWord(ui::Icon icon) {
  switch (icon) {
    case ui::Icon::None: return "none";
    case ui::Icon::Critical: return "critical";
    case ui::Icon::Question: return "question";
    case ui::Icon::Exclamation: return "exclamation";
    case ui::Icon::Information: return "information";
  }
  return "none";
}

// The words match in lower case only; any other spelling gives nothing, which Run reports as a
// failed step.
std::optional<ui::Answer> AnswerOfWord(const std::string& word) {
  static const std::map<std::string, ui::Answer> kWords = {
      {"ok", ui::Answer::OK},       {"cancel", ui::Answer::Cancel}, {"abort", ui::Answer::Abort},
      {"retry", ui::Answer::Retry}, {"ignore", ui::Answer::Ignore}, {"yes", ui::Answer::Yes},
      {"no", ui::Answer::No}};
  const auto found = kWords.find(word);
  if (found == kWords.end()) return std::nullopt;
  return found->second;
}

// std::endl flushes, so whoever reads the output sees each line at once, even if the program then
// hangs or stops.
void WriteLine(const std::string& line) { std::cout << line << std::endl; }

// The entries of the actions a user can choose now, the entries of their submenus in place.
void WriteChoosable(const QList<QAction*>& actions) {
  for (QAction* action : actions) {
    // A hidden or disabled submenu is skipped together with all its entries.
    if (!action->isVisible() || !action->isEnabled() || action->isSeparator()) continue;
    // A submenu's own action is not written, only what is in it. Actions without an object name
    // are left out, since a "menu" step finds its target by that name.
    if (action->menu())
      WriteChoosable(action->menu()->actions());
    else if (!action->objectName().isEmpty())
      WriteLine("entry: " + action->objectName().toStdString());
  }
}

// A window other than `home` that is shown: the one in front first.
QWidget* OtherWindow(const QWidget* home) {
  // The active modal window goes first because it blocks input to the others. Open popup menus are
  // passed over below.
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != home) return modal;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window != home && window->isVisible() && !qobject_cast<QMenu*>(window)) return window;
  return nullptr;
}

// Where TEXT shows in the widget: the middle of the list's row whose first column reads it, or
// where the widget's window says a click reaches the item it drew so (its PointOf); nothing when
// neither holds it.
std::optional<QPoint> PointOfText(QWidget& widget, const QString& text) {
  if (auto* list = qobject_cast<QTreeWidget*>(&widget)) {
    // Without Qt::MatchRecursive only top-level rows are searched, and of several equal rows the
    // first is taken.
    const QList<QTreeWidgetItem*> rows = list->findItems(text, Qt::MatchExactly);
    if (rows.isEmpty()) return std::nullopt;
    // The row's rectangle depends on the scroll position, so the list must scroll before it is
    // measured; otherwise the point could lie outside the visible part.
    list->scrollToItem(rows.first());
    return list->visualItemRect(rows.first()).center();
  }
  // The call fails when the window has no invokable PointOf. A PointOf that does not know the text
  // is told apart by a negative x.
  QPoint point(-1, -1);
  if (!QMetaObject::invokeMethod(widget.window(), "PointOf", Q_RETURN_ARG(QPoint, point), Q_ARG(QString, text)) ||
      point.x() < 0)
    return std::nullopt;
  return point;
}

}  // namespace

// Writes every message and dialog to the standard output and answers it from the script.
class ScriptedRun::LoggingPrompt : public ui::ScriptedPrompt {
 public:
  ui::Answer Show(const ui::Message& message) override {
    // Each override writes its line before it asks the base class for the answer, so the output
    // shows a dialog even when answering it goes wrong.
    WriteLine("message: " + std::string(IconWord(message.icon)) + ": " + OneLine(message.title) + ": " +
          OneLine(message.text));
    return ScriptedPrompt::Show(message);
  }
  std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText) override {
    WriteLine("dialog: input: " + OneLine(title) + ": " + OneLine(prompt));
    return ScriptedPrompt::Input(prompt, title, defaultText);
  }
  std::optional<std::string> OpenFile(const ui::FileDialog& dialog) override {
    WriteLine("dialog: open file: " + dialog.title);
    return ScriptedPrompt::OpenFile(dialog);
  }
  std::optional<std::vector<std::string>> OpenFiles(const ui::FileDialog& dialog) override {
    WriteLine("dialog: open files: " + dialog.title);
    return ScriptedPrompt::OpenFiles(dialog);
  }
  std::optional<std::string> SaveFile(const ui::FileDialog& dialog) override {
    WriteLine("dialog: save file: " + dialog.title);
    return ScriptedPrompt::SaveFile(dialog);
  }
  std::optional<std::string> ChooseFolder(const std::string& title, const std::string& folder) override {
    WriteLine("dialog: folder: " + title);
    return ScriptedPrompt::ChooseFolder(title, folder);
  }
  std::optional<unsigned> ChooseColour(unsigned initial) override {
    WriteLine("dialog: colour: ");
    return ScriptedPrompt::ChooseColour(initial);
  }
  bool ChoosePrinter() override {
    WriteLine("dialog: printer: ");
    return ScriptedPrompt::ChoosePrinter();
  }
};

std::unique_ptr<ScriptedRun> ScriptedRun::FromEnvironment() {
  const char* path = std::getenv("ZORVEL_SCRIPT");
  // Unset and empty both mean no script, and main then talks to the user through the Qt prompt.
  if (!path || !*path) return nullptr;
  std::ifstream script(path);
  if (!script) {
    WriteLine(std::string("script error: ") + path + ": cannot be read");
    // No event loop runs yet, so QApplication::exit, which Fail uses, would have no effect here.
    std::exit(3);
  }
  std::deque<std::string> steps;
  for (std::string line; std::getline(script, line);) {
    // std::getline removes only the \n, so a script with Windows line ends would otherwise keep a
    // \r at the end of each step.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos || line[start] == '#') continue;
    // Leading blanks go, so FirstWord finds the verb at once; trailing blanks stay and count as
    // part of a step's text.
    steps.push_back(line.substr(start));
  }
  return std::make_unique<ScriptedRun>(std::move(steps));
}

ScriptedRun::ScriptedRun(std::deque<std::string> steps)
    : prompt_(std::make_unique<LoggingPrompt>()), steps_(std::move(steps)) {}

ui::Prompt& ScriptedRun::Prompt() const { return *prompt_; }

// Defined here, where LoggingPrompt is complete, because destroying the unique_ptr to it needs the
// full type.
ScriptedRun::~ScriptedRun() = default;

void ScriptedRun::Start(QWidget& home) {
  home_ = &home;
  // Nothing runs until an event loop does. The timer has no context object to cancel it, so this
  // object must outlive the loop; main keeps it until after exec returns.
  QTimer::singleShot(kPauseMs, [this] { Tick(); });
}

// A step runs when none is at work, or when the one at work waits in an event loop of its own (a
// window that waits for the user); a step at work that only lets events run is left to end.
void ScriptedRun::Tick() {
  // Returning before the timer is armed again ends the chain of ticks for good.
  if (!home_ || failed_) return;
  // Armed before the step runs, since Run may not return until a dialog closes. The ticks that go
  // on inside that dialog's loop are what lets the script answer it.
  QTimer::singleShot(kPauseMs, [this] { Tick(); });
  const int level = QThread::currentThread()->loopLevel();
  // A step started at level 1 that opens a modal dialog raises the level to 2, so the next tick
  // sees 2 > 1 and may run another step. A step that only processes pending events leaves the
  // level at 1, and the tick passes.
  const bool stepWaits = atWork_ && level > loopLevelOfStep_;
  if (!home_->isVisible() || (atWork_ && !stepWaits)) return;
  if (steps_.empty()) {
    const QWidget* window = QApplication::activeModalWidget();
    // At the end of the script a window still waiting is a failure, as no step is left to close
    // it. Otherwise the home window is closed as a user would close it.
    if (stepWaits)
      Fail("(end)", "a window waits for the user: " + (window ? window->objectName().toStdString() : "?"));
    else
      home_->close();
    return;
  }
  const std::string step = steps_.front();
  // Taken off before it runs, because a nested Tick reads the front of the same queue.
  steps_.pop_front();
  // Steps nest, so the outer step's state is kept and put back. With a step at level 1 waiting,
  // the inner one sets level 2, and afterwards the outer one is again at work at level 1.
  const std::pair before{atWork_, loopLevelOfStep_};
  atWork_ = true;
  loopLevelOfStep_ = level;
  Run(step);
  std::tie(atWork_, loopLevelOfStep_) = before;
}

QObject* ScriptedRun::Find(const std::string& name) const {
  const QString objectName = QString::fromStdString(name);
  // The modal window is searched first, so a name used in both it and the home window means the
  // one the user could reach.
  for (QWidget* window : {QApplication::activeModalWidget(), home_.data()}) {
    if (!window) continue;
    if (window->objectName() == objectName) return window;
    if (QObject* found = window->findChild<QObject*>(objectName)) return found;
  }
  return nullptr;
}

void ScriptedRun::WriteEntries() const {
  if (const auto* bar = home_->findChild<QMenuBar*>()) WriteChoosable(bar->actions());
  for (const auto* toolbar : home_->findChildren<QToolBar*>())
    if (toolbar->isVisible()) WriteChoosable(toolbar->actions());
}

void ScriptedRun::Run(const std::string& step) {
  WriteLine("step: " + step);
  const auto [verb, rest] = FirstWord(step);
  if (verb == "entries") {
    WriteEntries();
  } else if (verb == "close") {
    // The window is looked up anew each time, since closing one may close or show others. A window
    // that refuses to close fails the step; without that check the loop would never end.
    for (QWidget* window = OtherWindow(home_); window; window = OtherWindow(home_))
      if (!window->close()) return Fail(step, "the window " + window->objectName().toStdString() + " stays open");
  } else if (verb == "file") {
    prompt_->Text(rest);
  } else if (verb == "answer") {
    const std::optional<ui::Answer> answer = AnswerOfWord(rest);
    if (!answer) return Fail(step, "no such answer");
    prompt_->Press(*answer);
  } else if (verb == "menu" || verb == "click") {
    QObject* target = Find(rest);
    auto* action = qobject_cast<QAction*>(target);
    auto* button = qobject_cast<QAbstractButton*>(target);
    if (!action && !button) return Fail(step, "no such menu entry or button");
    // Triggering a disabled action or clicking a disabled button does nothing in Qt, so without
    // this check the step would pass with no effect.
    if (action ? !action->isEnabled() : !button->isEnabled()) return Fail(step, "disabled");
    if (action)
      action->trigger();
    else
      button->click();
  } else if (verb == "choose" || verb == "double") {
    ClickRow(step, rest, verb == "double");
  } else if (verb == "set") {
    const auto [name, text] = FirstWord(rest);
    auto* box = qobject_cast<QLineEdit*>(Find(name));
    if (!box) return Fail(step, "no such box");
    box->setText(QString::fromStdString(text));
  } else if (verb == "expect") {
    // "expect box text two words" reads the property "text" of "box" and wants "two words". With
    // nothing after the property name, the property must read as empty.
    const auto [name, propertyAndText] = FirstWord(rest);
    const auto [property, text] = FirstWord(propertyAndText);
    QObject* target = Find(name);
    if (!target) return Fail(step, "no such control");
    const std::string found = OneLine(target->property(property.c_str()).toString().toStdString());
    if (found != text) return Fail(step, "reads \"" + found + "\"");
  } else {
    Fail(step, "no such step");
  }
}

// The mouse goes down and up on the row's middle, as a user's click; a double-click adds the second
// press, which the list reports as a double-click, and its release.
void ScriptedRun::ClickRow(const std::string& step, const std::string& listAndText, bool twice) {
  const auto [name, text] = FirstWord(listAndText);
  auto* widget = qobject_cast<QWidget*>(Find(name));
  if (!widget) return Fail(step, "no such list");
  const std::optional<QPoint> at = PointOfText(*widget, QString::fromStdString(text));
  if (!at) return Fail(step, "no such row");
  auto* list = qobject_cast<QTreeWidget*>(widget);
  // A tree list takes its mouse events on its viewport, and the row's rectangle is in viewport
  // coordinates too.
  QWidget* surface = list ? list->viewport() : widget;
  const QPointF global = surface->mapToGlobal(QPointF(*at));
  // `held` is the state of the buttons after the event: left on a press, none on a release.
  // sendEvent delivers at once and does not take the event over, so it can live on the stack.
  const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(*at), global, Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(surface, &event);
  };
  send(QEvent::MouseButtonPress, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
  if (!twice) return;
  send(QEvent::MouseButtonDblClick, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
}

void ScriptedRun::Fail(const std::string& step, const std::string& why) {
  WriteLine("script error: " + step + ": " + why);
  // Set before the loops end, so that no later tick runs another step. The exit below ends the
  // nested loops of open dialogs as well as the main one.
  failed_ = true;
  QApplication::exit(3);
}

}  // namespace app
