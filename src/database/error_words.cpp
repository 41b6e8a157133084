/*
 * Joins a caught exception's number and description into one text through core::ErrorOf, and shows
 * notices that need no answer but OK.
 */
#include "database/error_words.h"

#include "core/error_text.h"
#include "platform/prompt/prompt.h"

namespace modDatabase {

std::string NumberAndDescription(const std::exception& error) {
  const core::ErrorInfo info = core::ErrorOf(error);
  return std::to_string(info.number) + " " + info.description;
}

void ShowInformation(ui::Prompt& prompt, const std::string& text, const std::string& title) {
  prompt.Say(text, ui::Buttons::OK, ui::Icon::Information, title);
}

}  // namespace modDatabase
