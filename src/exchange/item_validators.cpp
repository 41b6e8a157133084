/*
 * Judges the name, description, set memberships and units of an item row. There are two layers:
 * the functions that return bool judge a text and explain a refusal in a string, and the void
 * checks reset their flag, call the first layer and pass its explanation to LogRefusal. Set lists
 * are converted by the run and units are looked up in its UnitGroups recordset, while names and
 * descriptions are judged from the text alone.
 */
#include "exchange/item_validators.h"

#include <algorithm>
#include <exception>

#include "core/line_break.h"
#include "core/windows1252.h"
#include "exchange/set_lists.h"

namespace modNewImportExcel {

namespace {

// The message in IsValidItemDescription spells this number out, so the two have to change
// together.
constexpr std::size_t kDescriptionLimit = 100;

// Plain range comparisons keep the answer independent of the C locale, which isalpha would follow.
bool IsAsciiLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Calls test(character, position) for each character of the text, positions from 1; a character
// outside ASCII comes as 0x80, which no rule admits.
template <typename Test>
void ForEachCharacter(std::string_view text, Test test) {
  // `position` counts characters and `pos` counts bytes: after two 2-byte characters the next one
  // starts at byte offset 4 but has position 3.
  std::size_t position = 1;
  for (std::size_t pos = 0; pos < text.size(); ++position) {
    const std::size_t length = core::CharacterLength(text, pos);
    test(length == 1 ? static_cast<unsigned char>(text[pos]) : static_cast<unsigned char>(0x80), position);
    pos += length;
  }
}

void AddPosition(std::string& positions, std::size_t position) {
  if (!positions.empty()) positions += ',';
  positions += std::to_string(position);
}

void AddRule(std::string& rules, const std::string& rule) {
  if (!rules.empty()) rules += kLineBreak;
  rules += rule;
}

// An entry of the run's log: the heading, the rule text and an empty line; one more bad record.
void LogRefusal(exchange::ImportRun& run, const std::string& heading, const std::string& rules) {
  run.Log.Write("Record " + std::to_string(run.RecordNumber) + " " + heading + kLineBreak + rules + kLineBreak);
  ++run.BadRecordCount;
}

}  // namespace

bool IsValidItemName(std::string_view name, std::string& rules, bool admitPseudoRegions, int width) {
  // An empty `rules` is the verdict at the end, so text left by an earlier call has to go first.
  rules.clear();
  // Tested ahead of the rules because the leading "_" would fail the first-character rule.
  if (admitPseudoRegions && (name == "_GLOBAL" || name == "_LIBRARY")) return true;
  std::string positions;
  // Collects every bad position instead of stopping at the first: "A b!" has a blank at 2 and "!"
  // at 4, which gives "2,4".
  ForEachCharacter(name, [&](unsigned char c, std::size_t position) {
    if (position == 1) {
      // The first character has a stricter rule: "_A" is refused here, although "_" is admitted
      // from the second character on.
      if (!IsAsciiLetter(c)) rules = "The first character of an Item Name must begin with an alphabetic character.";
    } else if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '_' && c != '-' && c != '&' && c != '.') {
      AddPosition(positions, position);
    }
  });
  if (!positions.empty())
    AddRule(rules, "Illegal character at position(s) " + positions +
                       ". The second and subsequent characters of an Item Name must be alphanumeric, else one of "
                       "'_', '-', '&', '.'.");
  const std::size_t length = core::CharacterCount(name);
  if (length > static_cast<std::size_t>(width))
    AddRule(rules, "This Item Name comprises " + std::to_string(length) +
                       " characters. An Item Name must not exceed " + std::to_string(width) + " characters.");
  return rules.empty();
}

bool IsValidItemDescription(std::string_view description, std::string& rules) {
  rules.clear();
  std::string positions;
  ForEachCharacter(description, [&](unsigned char c, std::size_t position) {
    if (c == '\'' || c == '"') AddPosition(positions, position);
  });
  if (!positions.empty())
    rules = "Illegal single quote or double quote character at position(s) " + positions +
            ". An Item Description must not contain single or double quotes.";
  const std::size_t length = core::CharacterCount(description);
  if (length > kDescriptionLimit)
    AddRule(rules, "This Item Description comprises " + std::to_string(length) +
                       " characters. An Item Description must not exceed 100 characters.");
  return rules.empty();
}

void CheckItemNameAndDescription(bool& wrong, std::string_view name, std::string_view description,
                                 exchange::ImportRun& run) {
  wrong = false;
  // One string serves both checks, since each validator clears it on entry.
  std::string rules;
  // Pseudo-regions are not admitted as item names, so "_GLOBAL" is refused here for its first
  // character.
  if (!IsValidItemName(name, rules, false, run.Model.ItemNameWidth)) {
    LogRefusal(run, "has an Item Name that does not obey ZORVEL conventions.", rules);
    wrong = true;
  }
  if (!IsValidItemDescription(description, rules)) {
    LogRefusal(run, "has an Item Description that does not obey ZORVEL conventions.", rules);
    wrong = true;
  }
}

// Blanks and digits fail too, so "ELC, LTH" is refused for the blank after the comma.
bool HasOnlySetListCharacters(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return IsAsciiLetter(static_cast<unsigned char>(c)) || c == '_' || c == ','; });
}

bool IsValidSetMembershipsList(std::string_view setList, std::string_view component, std::int32_t& flags,
                               std::string& rules, exchange::ImportRun& run) {
  // Keeps lists with other characters away from the conversion. An empty list passes this test,
  // and the conversion decides about it.
  if (!HasOnlySetListCharacters(setList)) {
    rules = std::string(setList) +
            " contains illegal characters. A comma-delimited list of Sets is required, with each Set having "
            "alphabetic characters or _.";
    return false;
  }
  const auto& converted = run.GroupFlagsOfSetList(true, component, setList, ',');
  // Assigned even when the conversion reports problems, so a caller must look at the result before
  // using the flags.
  flags = converted.Flags;
  rules = converted.Problems.empty()
              ? ""
              : std::string(setList) + " is not a valid Set Memberships specification. " + converted.Problems;
  return converted.Problems.empty();
}

void CheckSetMembershipsSpec(bool& wrong, std::string_view setList, std::string_view component, std::int32_t& flags,
                             exchange::ImportRun& run) {
  wrong = false;
  std::string rules;
  if (!IsValidSetMembershipsList(setList, component, flags, rules, run)) {
    LogRefusal(run, "does not have a valid ZORVEL Set Memberships specification.", rules);
    wrong = true;
  }
}

bool CheckUnit(std::string_view unitComponent, std::string_view caption, std::string_view unitId, std::string& rules,
               exchange::ImportRun& run) {
  // An unknown unit component is reported as a program error, and the table is not consulted.
  if (unitComponent != "TACT" && unitComponent != "COMM" && unitComponent != "TCAP" && unitComponent != "USRCON") {
    rules = "Called modGlobals:CheckUnit with illegal value for sUnitComponent: '" + std::string(unitComponent) +
            "'. Please contact Veltrane!";
    return false;
  }
  try {
    dao::Recordset& unitGroups = run.UnitGroups();
    unitGroups.FindFirst("(UnitComponent = ?) AND (UnitID = ?)", {dao::Value(unitComponent), dao::Value(unitId)});
    if (!unitGroups.NoMatch()) return true;
    rules = std::string(unitId) + " is not a valid " + std::string(caption) + ".";
  } catch (const std::exception& error) {
    // A failed lookup counts as an invalid unit: the error text becomes the rule and the function
    // goes on to return false.
    rules = "Unexpected error in modNewImportExcel::CheckUnit : " + std::string(error.what()) +
            " Please contact Veltrane!";
  }
  return false;
}

void CheckUnitsSpec(bool& wrong, const std::vector<UnitCell>& units, exchange::ImportRun& run) {
  wrong = false;
  std::string collected;
  for (const UnitCell& unit : units) {
    std::string rule;
    if (CheckUnit(unit.UnitComponent, unit.Caption, unit.UnitId, rule, run)) continue;
    // Rules of several bad units share one line, each set off by two blanks, so LogRefusal can
    // write them as a single text.
    collected += "  " + rule;
    wrong = true;
  }
  if (wrong) LogRefusal(run, "does not have a valid Units specification.", collected);
}

int CountIfNotEmpty(std::string_view text) { return text.empty() ? 0 : 1; }

}  // namespace modNewImportExcel
