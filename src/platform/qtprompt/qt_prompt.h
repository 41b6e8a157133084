#pragma once
// The prompt of the application: Qt message boxes and dialogs, parented to the active window.

#include <QPrinter>

#include <memory>

#include "platform/prompt/prompt.h"

namespace ui {

class QtPrompt : public Prompt {
 public:
  QtPrompt() = default;
  ~QtPrompt() override;
  QtPrompt(const QtPrompt&) = delete;
  QtPrompt& operator=(const QtPrompt&) = delete;

  Answer Show(const Message& message) override;
  std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText) override;
  void Beep() override;
  void SetBusy(bool busy) override;
  std::optional<std::string> OpenFile(const FileDialog& dialog) override;
  std::optional<std::vector<std::string>> OpenFiles(const FileDialog& dialog) override;
  std::optional<std::string> SaveFile(const FileDialog& dialog) override;
  std::optional<std::string> ChooseFolder(const std::string& title, const std::string& folder) override;
  std::optional<unsigned> ChooseColour(unsigned initial) override;
  bool ChoosePrinter() override;

  // The printer that the print dialog sets up, for the code that prints.
  QPrinter& Printer();

 private:
  int busy_ = 0;
  std::unique_ptr<QPrinter> printer_;  // made at first use
};

}  // namespace ui
