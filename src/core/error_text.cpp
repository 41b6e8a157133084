/*
 * Words failure messages as plain text for callers to show or log. The overloads that take an
 * exception get number and description from ErrorOf and pass them to the overloads that do the
 * wording, so each format is written once. ShowWarning is the one function here that puts anything
 * on screen.
 */
#include "core/error_text.h"

#include "platform/dao/db_error.h"
#include "platform/prompt/prompt.h"

namespace core {

ErrorInfo ErrorOf(const std::exception& error) {
  // The cast looks at the exception's actual type, so a database error is recognised even when
  // caught as std::exception. Any other exception is reported with number 0, which then appears in
  // the message.
  if (const auto* db = dynamic_cast<const dao::DbError*>(&error)) return {db->Number(), db->Description()};
  return {0, error.what()};
}

std::string UnexpectedErrorText(std::string_view where, long number, std::string_view description, ContactNote note) {
  // For "M::P", 13 and "Bad value" this gives "Unexpected error in M::P: 13 Bad value".
  std::string text = "Unexpected error in " + std::string(where) + ": " + std::to_string(number) + " " +
                     std::string(description);
  // Each note brings its own separator, a line break or a full stop, so the text built above ends
  // without one.
  switch (note) {
    case ContactNote::None: break;
    case ContactNote::OwnLine: text += "\nPlease contact Veltrane!"; break;
    case ContactNote::AfterDescription: text += ". Contact Veltrane!"; break;
  }
  return text;
}

std::string UnexpectedErrorText(std::string_view where, const std::exception& error, ContactNote note) {
  // The local record owns the description, which the next call receives as a view, so it must live
  // until that call returns.
  const ErrorInfo info = ErrorOf(error);
  return UnexpectedErrorText(where, info.number, info.description, note);
}

std::string UnexpectedErrorDashText(std::string_view where, long number, std::string_view description) {
  return "Unexpected error in " + std::string(where) + ": " + std::to_string(number) + " - " + std::string(description);
}

std::string UnexpectedErrorDashText(std::string_view where, const std::exception& error) {
  const ErrorInfo info = ErrorOf(error);
  return UnexpectedErrorDashText(where, info.number, info.description);
}

std::string LogicErrorText(std::string_view where) { return "Logic error in " + std::string(where) + "."; }

std::string SeriousLogicErrorText(std::string_view where) { return "Serious logic error in " + std::string(where); }

std::string BadValueText(std::string_view form, std::string_view procedure, std::string_view argument,
                         std::string_view value) {
  return "Error in " + std::string(form) + "." + std::string(procedure) + ": bad value for " + std::string(argument) +
         " - " + std::string(value);
}

void ShowWarning(ui::Prompt& prompt, const std::string& text, const std::string& title) {
  prompt.Say(text, ui::Buttons::OK, ui::Icon::Exclamation, title);
}

}  // namespace core
