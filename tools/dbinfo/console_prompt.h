#pragma once
// A prompt for a console tool: prints every message to the error stream and answers as a user who
// presses Enter would (the default button; cancel for the other dialogs).

#include <string>

#include "platform/prompt/prompt.h"

namespace dbinfo {

class ConsolePrompt : public ui::Prompt {
 public:
  // Messages that name the copy a tool works on name the user's file instead.
  void ShowPathAs(std::string copy, std::string original) {
    copy_ = std::move(copy);
    original_ = std::move(original);
  }

  ui::Answer Show(const ui::Message& message) override;
  std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText) override;
  void Beep() override {}
  void SetBusy(bool) override {}
  std::optional<std::string> OpenFile(const ui::FileDialog& dialog) override;
  std::optional<std::string> SaveFile(const ui::FileDialog& dialog) override;
  std::optional<std::string> ChooseFolder(const std::string& title, const std::string& folder) override;
  std::optional<unsigned> ChooseColour(unsigned) override { return std::nullopt; }
  bool ChoosePrinter() override { return false; }

 private:
  std::string copy_;
  std::string original_;
};

}  // namespace dbinfo
