#include "database/component_lookups.h"

#include "database/current_model.h"

namespace basGlob {

namespace {

std::string TextOf(const dao::KeyedCollection<std::string>& texts, std::string_view component) {
  const std::string* text = texts.Find(component);
  return text ? *text : std::string();
}

}  // namespace

void LoadComponentLookups() {
  database::OpenModel& state = database::Model();
  state.ComponentDescriptions.Clear();
  state.ComponentPlurals.Clear();
  state.ComponentTruePlurals.Clear();
  auto row = database::ModelDatabase().OpenReader("SELECT Component, Description, Plural, TruePlural FROM tblCOMPONENTS");
  while (row.Next()) {
    const std::string component = row.Get(0).TextOr("");
    state.ComponentDescriptions.Add(component, row.Get(1).TextOr(""));
    state.ComponentPlurals.Add(component, row.Get(2).TextOr(""));
    state.ComponentTruePlurals.Add(component, row.Get(3).TextOr(""));
  }
}

std::string GetComponentDescription(std::string_view component) {
  return TextOf(database::Model().ComponentDescriptions, component);
}

std::string GetComponentPlural(std::string_view component) { return TextOf(database::Model().ComponentPlurals, component); }

std::string GetComponentTruePlural(std::string_view component) {
  return TextOf(database::Model().ComponentTruePlurals, component);
}

}  // namespace basGlob
