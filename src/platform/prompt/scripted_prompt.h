#pragma once
// A Prompt for tests: answers from a queue of scripted replies and records everything shown.
// A dialog that finds no scripted reply of its kind is recorded as unexpected, reported to the
// handler set with OnUnexpected (tests make it fail the test), and answered as a user who just
// presses Enter would: the default button of a message box, cancel for the other dialogs.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/prompt/prompt.h"

namespace ui {

struct InputRequest {
  std::string prompt;
  std::string title;
  std::string defaultText;
};

class ScriptedPrompt : public Prompt {
 public:
  // What the next dialog answers. A text for input boxes and file or folder dialogs, a list of
  // paths for the several-files dialog (nullopt = cancel).
  using Reply = std::variant<Answer, std::optional<std::string>, std::optional<unsigned>, bool,
                             std::optional<std::vector<std::string>>>;

  ScriptedPrompt() = default;
  ScriptedPrompt(const ScriptedPrompt&) = delete;
  ScriptedPrompt& operator=(const ScriptedPrompt&) = delete;

  // Queue replies in the order the dialogs will appear.
  ScriptedPrompt& Press(Answer answer);                   // message box button
  ScriptedPrompt& Text(std::optional<std::string> text);  // input box, file or folder dialog
  ScriptedPrompt& Files(std::optional<std::vector<std::string>> paths);  // several-files dialog
  ScriptedPrompt& Colour(std::optional<unsigned> colour);
  ScriptedPrompt& Print(bool print);

  // Called with a short description of each dialog that finds no scripted reply of its kind.
  void OnUnexpected(std::function<void(const std::string&)> handler) { onUnexpected_ = std::move(handler); }

  // Everything shown, in order.
  const std::vector<Message>& Messages() const { return messages_; }
  const std::vector<std::string>& Texts() const { return shown_; }  // message texts and input-box prompts
  const std::vector<InputRequest>& Inputs() const { return inputs_; }
  const std::vector<FileDialog>& FileDialogs() const { return fileDialogs_; }  // open, save and folder dialogs
  const std::vector<std::string>& Unexpected() const { return unexpected_; }
  size_t PendingReplies() const { return replies_.size(); }
  int BeepCount() const { return beeps_; }
  int BusyDepth() const { return busy_; }
  void Clear();

  Answer Show(const Message& message) override;
  std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText) override;
  void Beep() override { ++beeps_; }
  void SetBusy(bool busy) override;
  std::optional<std::string> OpenFile(const FileDialog& dialog) override;
  std::optional<std::vector<std::string>> OpenFiles(const FileDialog& dialog) override;
  std::optional<std::string> SaveFile(const FileDialog& dialog) override;
  std::optional<std::string> ChooseFolder(const std::string& title, const std::string& folder) override;
  std::optional<unsigned> ChooseColour(unsigned initial) override;
  bool ChoosePrinter() override;

 private:
  // Takes the next reply when it is of type T; otherwise reports `what` as unexpected.
  template <class T>
  std::optional<T> Next(const std::string& what);
  std::optional<std::string> NextText(const std::string& what);

  std::deque<Reply> replies_;
  std::function<void(const std::string&)> onUnexpected_;
  std::vector<Message> messages_;
  std::vector<std::string> shown_;
  std::vector<InputRequest> inputs_;
  std::vector<FileDialog> fileDialogs_;
  std::vector<std::string> unexpected_;
  int beeps_ = 0;
  int busy_ = 0;
};

// The answer of a message box whose default button is pressed: the n-th button of the box (1-based,
// in the order the box's name gives them); a number beyond the box's buttons means the first.
Answer DefaultAnswer(Buttons buttons, int defaultButton);

}  // namespace ui
