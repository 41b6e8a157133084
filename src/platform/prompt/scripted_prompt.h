#pragma once
// A Prompt for tests: answers from a queue of scripted answers and records everything shown.
// A message that finds no scripted answer is recorded as unexpected and answered with the
// default button; tests check Unexpected() (ScriptedPromptScope does it on destruction when
// used with gtest's ADD_FAILURE through the callback).

#include <deque>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/prompt/prompt.h"

namespace ui {

class ScriptedPrompt : public Prompt {
 public:
  // What the next dialog answers. A text for input boxes and file dialogs (nullopt = cancel).
  using Reply = std::variant<Answer, std::optional<std::string>, std::optional<unsigned>, bool>;

  ScriptedPrompt();
  ~ScriptedPrompt() override;  // restores the previous current prompt

  // Queue answers in the order the dialogs will appear.
  ScriptedPrompt& Press(ui::Answer answer);  // message box button
  ScriptedPrompt& Text(std::optional<std::string> text);   // input box, file or folder dialog
  ScriptedPrompt& Colour(std::optional<unsigned> colour);
  ScriptedPrompt& Print(bool print);

  // Everything shown, in order.
  const std::vector<Message>& Messages() const { return messages_; }
  std::vector<std::string> Texts() const;  // message texts and input-box prompts, in order
  const std::vector<std::string>& Unexpected() const { return unexpected_; }  // dialogs without a scripted reply
  size_t PendingReplies() const { return replies_.size(); }
  int BeepCount() const { return beeps_; }
  int BusyDepth() const { return busy_; }
  void Clear();

  ui::Answer Show(const Message& message) override;
  std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText) override;
  void Beep() override { ++beeps_; }
  void SetBusy(bool busy) override { busy_ += busy ? 1 : -1; }
  std::optional<std::string> OpenFile(const FileDialog& dialog) override;
  std::optional<std::string> SaveFile(const FileDialog& dialog) override;
  std::optional<std::string> ChooseFolder(const std::string& title, const std::string& folder) override;
  std::optional<unsigned> ChooseColour(unsigned initial) override;
  bool ChoosePrinter() override;

 private:
  template <class T>
  bool Next(T& out, const std::string& what);

  Prompt* previous_ = nullptr;
  std::deque<Reply> replies_;
  std::vector<Message> messages_;
  std::vector<std::string> shown_;
  std::vector<std::string> unexpected_;
  int beeps_ = 0;
  int busy_ = 0;
};

}  // namespace ui
