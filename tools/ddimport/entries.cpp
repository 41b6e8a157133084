/*
 * Places the labels of one entry by matching them against the index templates that Definitions
 * holds for its symbol. Parameter entries and set entries share the same search, and differ in
 * what is then made of the matched fields: a record position with regions, year, units and items,
 * or a membership of one item in one set. Nothing throws for an entry that does not fit; the
 * reason text tells the caller why it was not placed.
 */
#include "ddimport/entries.h"

#include <algorithm>
#include <string_view>

#include "core/import_fields.h"
#include "database/model_family.h"
#include "platform/dao/nocase.h"

namespace ddimport {

namespace {

// Components whose items are the fixed items of region "-".
constexpr std::string_view kFixedComponents = "ABFIJKLNQUVY1234";

// These overload pairs let the one search template serve both kinds of definition; sets are never
// stochastic and have no name to prefer.
bool StochasticOf(const ParameterDefinition& d) { return d.stochastic; }
bool StochasticOf(const GroupDefinition&) { return false; }

bool NamedLike(const ParameterDefinition& d, const std::string& symbol) { return dao::EqualsNoCase(d.parameter, symbol); }
bool NamedLike(const GroupDefinition&, const std::string&) { return false; }

// The test for empty is needed because find("") succeeds at position 0, which would make an empty
// component a fixed one.
bool IsFixedComponent(const std::string& component) {
  return !component.empty() && kFixedComponents.find(component) != std::string_view::npos;
}

// Of the definitions of the symbol, the first whose template fits the labels, with the fields the
// labels give; `why` tells a wrong number of indices from a constant that fits none. Among several
// parameter definitions that fit, the one named like the symbol.
template <typename Definition>
const Definition* Fitting(const std::vector<const Definition*>& candidates, const std::string& symbol,
                          const std::vector<std::string>& labels, core::TemplateFields& fields, std::string& why) {
  // A candidate is matched into `matched` and copied to `fields` only when chosen, so a later one
  // that fails cannot spoil the fields of the choice.
  const Definition* chosen = nullptr;
  bool counted = false;
  core::TemplateFields matched;
  for (const Definition* d : candidates) {
    const core::TemplateFit fit = core::MatchTemplate(d->args, labels, StochasticOf(*d), matched);
    if (fit == core::TemplateFit::IndexCount) continue;
    counted = true;
    if (fit != core::TemplateFit::Fits) continue;
    // The first fit stands unless a later one is named like the symbol.
    if (!chosen || NamedLike(*d, symbol)) {
      chosen = d;
      fields = matched;
    }
  }
  // One candidate with the right number of indices is enough to blame the constant and not the
  // count. On success `why` is left as it was.
  if (!chosen) why = counted ? reason::kConstant : reason::kIndexCount;
  return chosen;
}

}  // namespace

// On failure `year` keeps its value, so an entry with an unreadable year stays at -1.
bool ParseYear(const std::string& label, int& year) {
  const std::optional<int> number = ListUtils::ReadWholeNumber(label);
  if (number) year = *number;
  return number.has_value();
}

PlacedEntry PlaceParameterEntry(const Definitions& definitions, const std::string& symbol,
                                const std::vector<std::string>& labels) {
  using Kind = core::GamsTemplateToken::Kind;
  PlacedEntry placed;
  core::TemplateFields fields;
  placed.definition = Fitting(definitions.ParametersOf(symbol), symbol, labels, fields, placed.reason);
  if (!placed.definition) return placed;
  const core::GamsTemplate& layout = placed.definition->args;
  if (layout.Has(Kind::Region)) placed.region = fields.region;
  if (layout.Has(Kind::Region2)) placed.region2 = fields.region2;
  // A bad year is noted but the placing goes on, so a caller must look at `reason` as well as
  // `definition`.
  if (layout.Has(Kind::Year) && !ParseYear(fields.year, placed.year)) placed.reason = reason::kYear;
  placed.hasCurrency = layout.Has(Kind::Currency);
  placed.currency = fields.currency;
  placed.io = fields.io;
  // Positions count from 1 and the array from 0: a unit token of position 3 takes units[2].
  for (const core::GamsTemplateToken& token : layout.tokens)
    if (token.kind == Kind::Unit)
      placed.units.push_back({token.label, token.position, fields.units[static_cast<size_t>(token.position - 1)]});
  placed.items = fields.items;
  const auto& components = placed.definition->components;
  // Unused positions get their filler and are not checked. A fixed item the template lacks sets
  // the reason only when none is set yet, so a bad year is the one reported.
  for (size_t p = 0; p < 6; ++p) {
    std::string& item = placed.items[p];
    if (item.empty())
      item.assign(1, components[p] == "G" ? '_' : '-');
    else if (IsFixedComponent(components[p]) && !definitions.IsFixedItem(components[p], item) && placed.reason.empty())
      placed.reason = reason::kFixedItem;
  }
  return placed;
}

// Needs an entry whose definition was found, and p below 6.
std::string RegionOfPosition(const PlacedEntry& placed, size_t p) {
  return modMARKAL_TIMES::GetRegionForComponent(placed.definition->components[p], placed.definition->regionNumbers[p],
                                                placed.region, placed.region2);
}

bool IsItemComponent(const std::string& component) {
  return !component.empty() && component != "X" && component != "G" && !IsFixedComponent(component);
}

// The control character between the parts keeps names that join to the same text apart: "AB" and
// "C" differ from "A" and "BC".
std::string RecordKey(const std::string& parameter, const std::string& region, const std::string& region2,
                      const ItemNames& items) {
  std::string key = parameter + '\x1f' + region + '\x1f' + region2;
  for (const std::string& item : items) key += '\x1f' + item;
  return key;
}

bool IsMembershipSet(const Definitions& definitions, const std::string& symbol) {
  return symbol == "COM_TMAP" || !definitions.GroupsOf(symbol).empty();
}

bool PlaceMembership(const Definitions& definitions, const std::string& symbol, const std::vector<std::string>& labels,
                     Membership& membership, std::string& why) {
  // The labels are region, type and commodity: R1, NRG, COAL looks among the sets of COM_NRG for
  // one of component E without an index template, and makes COAL of region R1 a member of it.
  if (symbol == "COM_TMAP") {
    if (labels.size() != 3) return why = reason::kIndexCount, false;
    for (const GroupDefinition* group : definitions.GroupsOf("COM_" + labels[1]))
      if (group->component == "E" && !group->args.HasTemplate()) {
        membership = {labels[2], labels[0], "E", group->flag};
        return true;
      }
    return why = reason::kConstant, false;
  }
  core::TemplateFields fields;
  const GroupDefinition* group = Fitting(definitions.GroupsOf(symbol), symbol, labels, fields, why);
  if (!group) return false;
  // The name starts empty and is filled from the item token of the template, whose position again
  // counts from 1.
  membership = {"", fields.region, group->component, group->flag};
  for (const core::GamsTemplateToken& token : group->args.tokens)
    if (token.kind == core::GamsTemplateToken::Kind::Item)
      membership.name = fields.items[static_cast<size_t>(token.position - 1)];
  return true;
}

}  // namespace ddimport
