#pragma once
// The messages of failures, built in one place so that every procedure words them alike:
//   "Unexpected error in <Module>::<Procedure>: <number> <description>", optionally followed by
//     "Please contact Veltrane!" on a line of its own or ". Contact Veltrane!" after the description;
//   "Logic error in <Module>::<Procedure>." and "Serious logic error in <Module>::<Procedure>" for
//     branches that cannot be reached;
//   "Error in <Form>.<Procedure>: bad value for <argument> - <value>" for a dialog given a bad argument.
// Procedures whose message is worded otherwise build it themselves.

#include <exception>
#include <string>
#include <string_view>

namespace ui {
class Prompt;
}

namespace core {

enum class ContactNote {
  None,
  OwnLine,           // a line break, then "Please contact Veltrane!"
  AfterDescription,  // ". Contact Veltrane!" straight after the description
};

// The number and description of a caught error: a database error's own; for any other exception
// its text, with no number (0).
struct ErrorInfo {
  long number = 0;
  std::string description;
};
ErrorInfo ErrorOf(const std::exception& error);

std::string UnexpectedErrorText(std::string_view where, long number, std::string_view description,
                                ContactNote note = ContactNote::None);
std::string UnexpectedErrorText(std::string_view where, const std::exception& error,
                                ContactNote note = ContactNote::None);
// "Unexpected error in <where>: <number> - <description>", as the copies and their work tables word it.
std::string UnexpectedErrorDashText(std::string_view where, long number, std::string_view description);
std::string UnexpectedErrorDashText(std::string_view where, const std::exception& error);
std::string LogicErrorText(std::string_view where);
std::string SeriousLogicErrorText(std::string_view where);
std::string BadValueText(std::string_view form, std::string_view procedure, std::string_view argument,
                         std::string_view value);

// Shows the text as a warning (exclamation icon, OK button).
void ShowWarning(ui::Prompt& prompt, const std::string& text, const std::string& title = {});

}  // namespace core
