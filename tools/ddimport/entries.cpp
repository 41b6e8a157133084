#include "ddimport/entries.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "database/model_family.h"
#include "platform/dao/nocase.h"

namespace ddimport {

namespace {

// Components whose items are the fixed items of region "-".
constexpr std::string_view kFixedComponents = "ABFIJKLNQUVY1234";

bool IsFixedComponent(const std::string& component) {
  return !component.empty() && kFixedComponents.find(component) != std::string_view::npos;
}

bool ConstantsFit(const std::vector<std::string>& tokens, const std::vector<std::string>& labels) {
  for (size_t i = 0; i < tokens.size(); ++i) {
    const std::string constant = ConstantOf(tokens[i]);
    if (!constant.empty() && constant != labels[i]) return false;
  }
  return true;
}

// Of the definitions of the symbol, those whose template fits the labels; `why` tells a wrong
// number of indices from a constant that fits none.
template <typename Definition>
std::vector<const Definition*> Fitting(const std::vector<const Definition*>& candidates,
                                       const std::vector<std::string>& labels, std::string& why) {
  std::vector<const Definition*> fits;
  bool counted = false;
  for (const Definition* d : candidates) {
    if (d->args.tokens.size() != labels.size()) continue;
    counted = true;
    if (ConstantsFit(d->args.tokens, labels)) fits.push_back(d);
  }
  if (fits.empty()) why = counted ? reason::kConstant : reason::kIndexCount;
  return fits;
}

void PlaceToken(const std::string& token, const std::string& label, PlacedEntry& placed) {
  if (token == "R") {
    placed.region = label;
  } else if (token == "R2") {
    placed.region2 = label;
  } else if (token == "Y") {
    if (!ParseYear(label, placed.year)) placed.reason = reason::kYear;
  } else if (token == "CUR") {
    placed.hasCurrency = true;
    placed.currency = label;
  } else if (token == "IO") {
    placed.io = label;
  } else if (token.starts_with("U:")) {
    const size_t at = token.find('@');
    placed.units.push_back({token.substr(2, at - 2), std::atoi(token.c_str() + at + 1), label});
  } else if (token.size() == 1 && token[0] >= '1' && token[0] <= '6') {
    placed.items[static_cast<size_t>(token[0] - '1')] = label;
  }
}

}  // namespace

bool ParseYear(const std::string& label, int& year) {
  const auto [end, error] = std::from_chars(label.data(), label.data() + label.size(), year);
  return error == std::errc() && end == label.data() + label.size();
}

PlacedEntry PlaceParameterEntry(const Definitions& definitions, const std::string& symbol,
                                const std::vector<std::string>& labels) {
  PlacedEntry placed;
  const auto fits = Fitting(definitions.ParametersOf(symbol), labels, placed.reason);
  if (fits.empty()) return placed;
  placed.definition = fits.front();
  for (const ParameterDefinition* p : fits)
    if (dao::EqualsNoCase(p->parameter, symbol)) placed.definition = p;
  const std::vector<std::string>& tokens = placed.definition->args.tokens;
  for (size_t i = 0; i < tokens.size(); ++i) PlaceToken(tokens[i], labels[i], placed);
  const auto& components = placed.definition->components;
  for (size_t p = 0; p < 6; ++p) {
    std::string& item = placed.items[p];
    if (item.empty())
      item.assign(1, components[p] == "G" ? '_' : '-');
    else if (IsFixedComponent(components[p]) && !definitions.IsFixedItem(components[p], item) && placed.reason.empty())
      placed.reason = reason::kFixedItem;
  }
  return placed;
}

std::string RegionOfPosition(const PlacedEntry& placed, size_t p) {
  return modMARKAL_TIMES::GetRegionForComponent(placed.definition->components[p], placed.definition->regionNumbers[p],
                                                placed.region, placed.region2);
}

bool IsItemComponent(const std::string& component) {
  return !component.empty() && component != "X" && component != "G" && !IsFixedComponent(component);
}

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
  if (symbol == "COM_TMAP") {
    if (labels.size() != 3) return why = reason::kIndexCount, false;
    for (const GroupDefinition* group : definitions.GroupsOf("COM_" + labels[1]))
      if (group->component == "E" && group->args.tokens.empty()) {
        membership = {labels[2], labels[0], "E", group->flag};
        return true;
      }
    return why = reason::kConstant, false;
  }
  const auto fits = Fitting(definitions.GroupsOf(symbol), labels, why);
  if (fits.empty()) return false;
  const GroupDefinition& group = *fits.front();
  membership = {"", "", group.component, group.flag};
  for (size_t i = 0; i < group.args.tokens.size(); ++i) {
    if (group.args.tokens[i] == "R")
      membership.region = labels[i];
    else if (ConstantOf(group.args.tokens[i]).empty())
      membership.name = labels[i];
  }
  return true;
}

}  // namespace ddimport
