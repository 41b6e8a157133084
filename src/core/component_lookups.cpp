/*
 * Looks up a component's description and plural forms in the program state's keyed texts. All
 * three share one helper, which returns a copy of the text found, or the empty text for an unknown
 * component.
 */
#include "core/component_lookups.h"

#include "core/program_state.h"

namespace basGlob {

namespace {

std::string TextOf(const dao::KeyedCollection<std::string>& texts, std::string_view component) {
  const std::string* text = texts.Find(component);
  return text ? *text : std::string();
}

}  // namespace

std::string GetComponentDescription(std::string_view component) {
  return TextOf(core::State().ComponentDescriptions, component);
}

std::string GetComponentPlural(std::string_view component) { return TextOf(core::State().ComponentPlurals, component); }

std::string GetComponentTruePlural(std::string_view component) {
  return TextOf(core::State().ComponentTruePlurals, component);
}

}  // namespace basGlob
