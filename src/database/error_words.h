#pragma once
// Words shared by the messages of the schema procedures.

#include <exception>
#include <string>

#include "platform/prompt/prompt.h"

namespace modDatabase {

// The caught error's number, a blank and its description ("3078 The table does not exist.").
std::string NumberAndDescription(const std::exception& error);

// Shows the text with the information icon and an OK button.
void ShowInformation(ui::Prompt& prompt, const std::string& text, const std::string& title = {});

}  // namespace modDatabase
