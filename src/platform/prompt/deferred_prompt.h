#pragma once
// A prompt for work done on another thread than the one that shows messages: it keeps each message
// it is shown, answered OK, and shows them later through the real prompt in the order they came.
// Nothing can be asked ahead: a message with other buttons than OK, an input box or a dialog
// raises std::logic_error naming what was asked.

#include <optional>
#include <string>
#include <vector>

#include "platform/prompt/prompt.h"

namespace ui {

class DeferredPrompt : public Prompt {
 public:
  Answer Show(const Message& message) override;
  std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText) override;
  void Beep() override;
  void SetBusy(bool) override {}
  std::optional<std::string> OpenFile(const FileDialog& dialog) override;
  std::optional<std::string> SaveFile(const FileDialog& dialog) override;
  std::optional<std::string> ChooseFolder(const std::string& title, const std::string& folder) override;
  std::optional<unsigned> ChooseColour(unsigned initial) override;
  bool ChoosePrinter() override;

  // Shows the messages and beeps kept, in their order, through `prompt`.
  void ShowThrough(Prompt& prompt) const;

 private:
  std::vector<std::optional<Message>> kept_;  // nullopt: a beep
};

}  // namespace ui
