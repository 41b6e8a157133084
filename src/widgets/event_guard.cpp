/*
 * Runs a handler and turns a std::exception it throws into a warning that names where it happened.
 */
#include "widgets/event_guard.h"

#include <exception>

#include "core/error_text.h"

namespace widgets {

void RunTellingFailure(ui::Prompt& prompt, const std::string& where, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    core::ShowWarning(prompt, core::UnexpectedErrorText(where, error, core::ContactNote::OwnLine));
  }
}

}  // namespace widgets
