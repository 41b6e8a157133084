/*
 * Reads the component texts once into three collections of the model, all keyed by component. The
 * getters then answer from these collections without touching the database, so a load must come
 * before them.
 */
#include "database/component_lookups.h"

#include "database/open_model.h"

namespace basGlob {

namespace {

// Find gives a pointer that is null for an unknown component, so it is tested before the text is
// copied.
std::string TextOf(const dao::KeyedCollection<std::string>& texts, std::string_view component) {
  const std::string* text = texts.Find(component);
  return text ? *text : std::string();
}

}  // namespace

void LoadComponentLookups(database::OpenModel& model) {
  // Emptied first so that a repeated load keeps no old entries; if the query then fails, the
  // collections stay empty.
  model.ComponentDescriptions.Clear();
  model.ComponentPlurals.Clear();
  model.ComponentTruePlurals.Clear();
  auto row =
      database::DatabaseOf(model).OpenReader("SELECT Component, Description, Plural, TruePlural FROM tblCOMPONENTS");
  while (row.Next()) {
    const std::string component = row.Get(0).TextOr("");
    model.ComponentDescriptions.Add(component, row.Get(1).TextOr(""));
    model.ComponentPlurals.Add(component, row.Get(2).TextOr(""));
    model.ComponentTruePlurals.Add(component, row.Get(3).TextOr(""));
  }
}

std::string GetComponentDescription(const database::OpenModel& model, std::string_view component) {
  return TextOf(model.ComponentDescriptions, component);
}

std::string GetComponentPlural(const database::OpenModel& model, std::string_view component) {
  return TextOf(model.ComponentPlurals, component);
}

std::string GetComponentTruePlural(const database::OpenModel& model, std::string_view component) {
  return TextOf(model.ComponentTruePlurals, component);
}

}  // namespace basGlob
