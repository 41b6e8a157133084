/*
 * Answers dialogs without a user: each is told on the error stream, a message gets its default
 * answer, and an input box or a file or folder dialog returns nullopt, as if cancelled.
 */
#include "dbinfo/console_prompt.h"

#include <iostream>

#include "core/text_helpers.h"
#include "platform/prompt/scripted_prompt.h"

namespace dbinfo {

ui::Answer ConsolePrompt::Show(const ui::Message& message) {
  // Text that names copy_ is shown with original_ in its place. An empty copy_ means there is
  // nothing to replace, so the text is told unchanged.
  const std::string text = copy_.empty() ? message.text : modUtilities::ReplaceAll(message.text, copy_, original_);
  std::cerr << "message" << (message.title.empty() ? "" : " [" + message.title + "]") << ": " << text << "\n";
  return ui::DefaultAnswer(message.buttons, message.defaultButton);
}

std::optional<std::string> ConsolePrompt::Input(const std::string& prompt, const std::string&, const std::string&) {
  std::cerr << "input box (cancelled): " << prompt << "\n";
  return std::nullopt;
}

std::optional<std::string> ConsolePrompt::OpenFile(const ui::FileDialog& dialog) {
  std::cerr << "open dialog (cancelled): " << dialog.title << "\n";
  return std::nullopt;
}

std::optional<std::string> ConsolePrompt::SaveFile(const ui::FileDialog& dialog) {
  std::cerr << "save dialog (cancelled): " << dialog.title << "\n";
  return std::nullopt;
}

std::optional<std::string> ConsolePrompt::ChooseFolder(const std::string& title, const std::string&) {
  std::cerr << "folder dialog (cancelled): " << title << "\n";
  return std::nullopt;
}

}  // namespace dbinfo
