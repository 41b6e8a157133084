#pragma once
// The prompt of the headless driver: a question (a message box with more than an OK button) takes
// the next scripted answer; one without a scripted answer gets its safe button (No, else Cancel)
// and is noted, so that the driver can end with its own exit code. Every message is kept as a
// `dialog:` line (title, text, answer). Input boxes and file dialogs are cancelled.

#include <deque>
#include <string>
#include <vector>

#include "platform/prompt/prompt.h"

namespace xchg {

class AnswersPrompt : public ui::Prompt {
 public:
  // Answers "yes", "no", "cancel", "ok", "retry", "ignore", "abort"; False for another word.
  bool SetAnswers(const std::vector<std::string>& answers);

  const std::vector<std::string>& DialogLines() const { return lines_; }
  // The text of the first message shown with the critical or exclamation icon, on one line; empty
  // when none was.
  const std::string& FirstWarning() const { return firstWarning_; }
  bool Unscripted() const { return unscripted_; }

  ui::Answer Show(const ui::Message& message) override;
  std::optional<std::string> Input(const std::string&, const std::string&, const std::string&) override;
  void Beep() override {}
  void SetBusy(bool) override {}
  std::optional<std::string> OpenFile(const ui::FileDialog& dialog) override;
  std::optional<std::string> SaveFile(const ui::FileDialog& dialog) override;
  std::optional<std::string> ChooseFolder(const std::string& title, const std::string&) override;
  std::optional<unsigned> ChooseColour(unsigned) override { return std::nullopt; }
  bool ChoosePrinter() override { return false; }

 private:
  void Note(const std::string& title, const std::string& text, const std::string& answer);

  std::deque<ui::Answer> answers_;
  std::vector<std::string> lines_;
  bool unscripted_ = false;
  std::string firstWarning_;
};

}  // namespace xchg
