/*
 * Show and Beep append to one list, kept_, and ShowThrough replays it in order through another
 * prompt. The asking methods throw instead, because their answers cannot be known before the user
 * is there.
 */
#include "platform/prompt/deferred_prompt.h"

#include <stdexcept>

namespace ui {

namespace {

// [[noreturn]] lets the methods below that return a value end with this call and no return
// statement.
[[noreturn]] void CannotAsk(const std::string& what) {
  throw std::logic_error("Nothing can be asked while files are written side by side: " + what);
}

}  // namespace

Answer DeferredPrompt::Show(const Message& message) {
  // A box with OK alone has a single possible answer, so it can be given before the box is shown.
  if (message.buttons != Buttons::OK) CannotAsk(message.text);
  kept_.emplace_back(message);
  return Answer::OK;
}

std::optional<std::string> DeferredPrompt::Input(const std::string& prompt, const std::string&, const std::string&) {
  CannotAsk(prompt);
}

void DeferredPrompt::Beep() { kept_.emplace_back(std::nullopt); }

std::optional<std::string> DeferredPrompt::OpenFile(const FileDialog& dialog) { CannotAsk(dialog.title); }

std::optional<std::string> DeferredPrompt::SaveFile(const FileDialog& dialog) { CannotAsk(dialog.title); }

std::optional<std::string> DeferredPrompt::ChooseFolder(const std::string& title, const std::string&) {
  CannotAsk(title);
}

std::optional<unsigned> DeferredPrompt::ChooseColour(unsigned) { CannotAsk("a colour"); }

bool DeferredPrompt::ChoosePrinter() { CannotAsk("a printer"); }

// The list is not emptied, so a second call shows everything again.
void DeferredPrompt::ShowThrough(Prompt& prompt) const {
  for (const std::optional<Message>& message : kept_)
    if (message)
      prompt.Show(*message);
    else
      prompt.Beep();
}

}  // namespace ui
