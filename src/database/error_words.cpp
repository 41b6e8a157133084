#include "database/error_words.h"

#include "core/error_text.h"
#include "platform/prompt/prompt.h"

namespace modDatabase {

std::string NumberAndDescription(const std::exception& error) {
  const core::ErrorInfo info = core::ErrorOf(error);
  return std::to_string(info.number) + " " + info.description;
}

void ShowInformation(const std::string& text, const std::string& title) {
  ui::CurrentPrompt().Say(text, ui::Buttons::OK, ui::Icon::Information, title);
}

}  // namespace modDatabase
