#pragma once
// A run of the program driven by a script in place of a user, so that a test can start the program
// as a user does and see every message it shows. ZORVEL_SCRIPT names the script. Every message box
// and dialog of the prompt is then written to the standard output instead of shown, and answered
// from the script or, without a scripted answer, as a user who presses Enter would (the default
// button; cancel for the other dialogs). Once the main window shows, the steps run in order, each
// when the one before has ended or waits for the user in a window of its own:
//
//   menu NAME                    chooses the main window's menu entry or button NAME
//   file PATH                    the answer of the next file or folder dialog
//   answer WORD                  the answer of the next message box: ok, cancel, yes, no, retry, ...
//   set NAME TEXT                types TEXT into the box NAME of the window in front
//   click NAME                   clicks the button NAME of the window in front
//   choose LIST TEXT             clicks, as a user does, the row of the list LIST (of the window in
//                                front, else of the main window) whose first column reads TEXT; or,
//                                where LIST is a picture whose window draws items (the diagram's
//                                picTest), the item TEXT where its window's PointOf places it
//   double LIST TEXT             the same with a double-click
//   expect NAME PROPERTY TEXT    the property of the control NAME (of the window in front, else of
//                                the main window) reads TEXT, its line breaks written as "\n"
//   entries                      writes a line "entry: NAME" per menu entry and toolbar button of
//                                the main window that a user can choose now (enabled and shown, as
//                                the menus that hold it are), in menu order, the toolbar last
//   close                        closes every window but the main one, the one in front first, as
//                                its close box does; nothing when none is open
//
// Blank lines and lines starting with "#" are passed over. After the last step the main window is
// closed, which ends the program. The output has a line per step as it starts ("step: <step>"), per
// message ("message: <icon>: <title>: <text>", icons as none, critical, question, exclamation,
// information, line breaks as "\n"), per other dialog ("dialog: <kind>: <title>") and per step that
// could not be done ("script error: <step>: <why>"); such a step ends the program at once with exit
// code 3, and so does a window that still waits for the user when the steps are done.

#include <QPointer>
#include <QWidget>

#include <deque>
#include <memory>
#include <string>

namespace ui {
class Prompt;
}

namespace app {

class ScriptedRun {
 public:
  // The run the environment asks for; null when ZORVEL_SCRIPT is not set. A script that cannot be
  // read ends the program with exit code 3.
  static std::unique_ptr<ScriptedRun> FromEnvironment();

  explicit ScriptedRun(std::deque<std::string> steps);
  ~ScriptedRun();
  ScriptedRun(const ScriptedRun&) = delete;
  ScriptedRun& operator=(const ScriptedRun&) = delete;

  // The prompt that writes every message and dialog out and answers it from the script.
  ui::Prompt& Prompt() const;
  // Starts the steps once `home` shows.
  void Start(QWidget& home);
  // The program's exit code: 3 after a step that failed, else the event loop's own.
  int ExitCode(int loopCode) const { return failed_ ? 3 : loopCode; }

 private:
  class LoggingPrompt;

  void Tick();
  void Run(const std::string& step);
  void Fail(const std::string& step, const std::string& why);
  QObject* Find(const std::string& name) const;
  void ClickRow(const std::string& step, const std::string& listAndText, bool twice);
  void WriteEntries() const;

  std::unique_ptr<LoggingPrompt> prompt_;
  std::deque<std::string> steps_;
  QPointer<QWidget> home_;
  bool atWork_ = false;  // a step is running
  int loopLevelOfStep_ = 0;
  bool failed_ = false;
};

}  // namespace app
