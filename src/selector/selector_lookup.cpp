/*
 * Holds one lookup function for the whole program and passes each search to it while one is
 * installed.
 */
#include "selector/selector_lookup.h"

namespace selector {

namespace {

// Built at first use, so it exists whenever the first caller arrives.
SelectorLookup& Installed() {
  static SelectorLookup lookup;
  return lookup;
}

}  // namespace

void SetSelectorLookup(SelectorLookup lookup) { Installed() = std::move(lookup); }

SelectorState* FindSelector(std::string_view component) { return Installed() ? Installed()(component) : nullptr; }

}  // namespace selector
