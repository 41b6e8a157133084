#pragma once
// The dialogs formview can show, by their form name: each with what its argument means and the
// filler that shows it modally on the opened model, handed in its context, as its first caller
// would. A file of fillers registers its dialogs at start-up:
// `const bool registered = formview::RegisterForms({...});`.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "formview/form_context.h"

namespace formview {

struct FormEntry {
  std::string name;      // the form's name, e.g. "frmScenarioDetails"
  std::string argument;  // what the optional argument gives, and its default
  std::function<void(FormContext& context, const std::string& argument)> show;
};

bool RegisterForms(std::vector<FormEntry> entries);
const FormEntry* FindForm(std::string_view name);
// Every form, by name.
std::vector<const FormEntry*> Forms();

}  // namespace formview
