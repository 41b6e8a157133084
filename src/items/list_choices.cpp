/*
 * Filters the texts offered by the pickers and cuts the name from a chosen entry.
 */
#include "items/list_choices.h"

namespace items {

std::vector<std::string> ChoiceEntries(const std::vector<std::string>& texts, bool keepEmptyTexts) {
  std::vector<std::string> entries;
  entries.reserve(texts.size());
  for (const std::string& text : texts)
    if (keepEmptyTexts || !text.empty()) entries.push_back(text);
  return entries;
}

std::string ChoiceItemName(std::string_view entry) {
  // Without a blank, find gives npos and substr takes everything.
  return std::string(entry.substr(0, entry.find(' ')));
}

}  // namespace items
