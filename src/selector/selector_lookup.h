#pragma once
// The selectors of the data tabs by component letter, for code that must tell another tab what it
// changed (a grid's new row registers its items with every tab that lists them). The data page
// installs the lookup for its life; without it no selector is found.

#include <functional>
#include <string_view>

namespace selector {

class SelectorState;

// The first selector of the component (letter case counts), or nullptr.
using SelectorLookup = std::function<SelectorState*(std::string_view component)>;

// An empty function uninstalls.
void SetSelectorLookup(SelectorLookup lookup);
SelectorState* FindSelector(std::string_view component);

}  // namespace selector
