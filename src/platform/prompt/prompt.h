#pragma once
// Every question and message the program puts to the user goes through one Prompt: message boxes,
// input boxes, the beep, the busy cursor and the file, folder, colour and print dialogs. The Qt
// implementation shows them; ScriptedPrompt answers from a script in tests and records every text.

#include <optional>
#include <string>
#include <vector>

namespace ui {

enum class Buttons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct Message {
  std::string text;
  std::string title;
  Buttons buttons = Buttons::OK;
  Icon icon = Icon::None;
  int defaultButton = 1;  // 1-based, as the old message box counts its buttons
};

struct FileDialog {
  std::string title;
  std::string folder;    // the folder to start in
  std::string fileName;  // proposed name
  // Filters as pairs "description|pattern;pattern", e.g. "Model Databases (*.mdb)|*.mdb".
  std::vector<std::string> filters;
  std::string defaultExtension;  // added to a typed name that has none, e.g. "mdb"
  bool refuseReadOnly = false;   // open: a file the user may not write is refused and the box shown again
  bool confirmCreate = false;    // save: a name of no existing file is taken only once the user confirms it
  bool replaceQuietly = false;   // save: an existing file is taken without asking whether to replace it
};

class Prompt {
 public:
  virtual ~Prompt() = default;

  virtual Answer Show(const Message& message) = 0;
  // The input box: nullopt when cancelled.
  virtual std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                           const std::string& defaultText) = 0;
  virtual void Beep() = 0;
  // Busy cursor on and off. Calls nest: the cursor is busy until every "on" has had its "off";
  // an "off" without an "on" does nothing.
  virtual void SetBusy(bool busy) = 0;

  virtual std::optional<std::string> OpenFile(const FileDialog& dialog) = 0;
  // The open dialog that lets several files be chosen: their full paths in the order chosen;
  // nullopt when cancelled. A prompt that offers no such dialog lets one file be chosen.
  virtual std::optional<std::vector<std::string>> OpenFiles(const FileDialog& dialog);
  virtual std::optional<std::string> SaveFile(const FileDialog& dialog) = 0;
  virtual std::optional<std::string> ChooseFolder(const std::string& title, const std::string& folder) = 0;
  // Colours as 0x00BBGGRR, the old colour value; nullopt when cancelled.
  virtual std::optional<unsigned> ChooseColour(unsigned initial) = 0;
  // The print dialog: true when the user chose to print.
  virtual bool ChoosePrinter() = 0;

  // Shorthand for the common message box.
  Answer Say(const std::string& text, Buttons buttons = Buttons::OK, Icon icon = Icon::None,
             const std::string& title = {}, int defaultButton = 1) {
    return Show(Message{text, title, buttons, icon, defaultButton});
  }
};

// The information message box with its OK button.
inline void Inform(Prompt& prompt, const std::string& text) { prompt.Say(text, Buttons::OK, Icon::Information); }

// The warning message box with its OK button.
inline void Warn(Prompt& prompt, const std::string& text, const std::string& title) {
  prompt.Say(text, Buttons::OK, Icon::Exclamation, title);
}

// Holds the busy cursor of a prompt for a scope.
class BusyCursor {
 public:
  explicit BusyCursor(Prompt& prompt) : prompt_(prompt) { prompt_.SetBusy(true); }
  ~BusyCursor() { prompt_.SetBusy(false); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  Prompt& prompt_;
};

}  // namespace ui
