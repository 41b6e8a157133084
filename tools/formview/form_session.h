#pragma once
// One dialog of the registry shown on a database as formview shows it: the database opened as
// tools/dbinfo opens it (a copy, the console standing in for the main window), the tool's settings,
// selection, prompt and dialog services made, then the dialog shown modally, filled as its first
// caller fills it, until it is closed.

#include <string>

#include "formview/form_registry.h"

namespace formview {

// False when the database could not be opened, which has been told.
bool ShowForm(const FormEntry& form, const std::string& database, const std::string& argument);

}  // namespace formview
