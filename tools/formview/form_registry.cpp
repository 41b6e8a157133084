/*
 * Keeps the fillers in one map by form name, which RegisterForms fills and FindForm and Forms read
 * through pointers into it.
 */
#include "formview/form_registry.h"

#include <algorithm>
#include <map>

namespace formview {

namespace {

// Built on first call, so static initialisers in other files can register in whichever order they
// run.
std::map<std::string, FormEntry, std::less<>>& Registry() {
  static std::map<std::string, FormEntry, std::less<>> forms;
  return forms;
}

}  // namespace

bool RegisterForms(std::vector<FormEntry> entries) {
  for (FormEntry& entry : entries) {
    // The name is copied first because the entry is moved in the same call. A name already
    // registered keeps its first entry, as emplace does not overwrite.
    const std::string name = entry.name;
    Registry().emplace(name, std::move(entry));
  }
  return true;
}

const FormEntry* FindForm(std::string_view name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : &found->second;
}

std::vector<const FormEntry*> Forms() {
  std::vector<const FormEntry*> forms;
  for (const auto& [name, entry] : Registry()) forms.push_back(&entry);
  return forms;
}

}  // namespace formview
