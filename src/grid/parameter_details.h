#pragma once
// The "Parameter Details" text of a data row: its scenario (case in Results), its parameter with
// the sets of each index position that define it, its regions, its items and its units, one
// labelled block each. Made from what was read for the row, so it needs no database.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace grid {

// A set of tblGROUPS: its component letter, its flag and its description.
struct GroupSet {
  std::string component;
  std::int32_t flag = 0;
  std::string description;
};

struct ParameterDetailsFacts {
  bool results = false;  // the row is a case's row
  std::string scenario;  // trimmed; a case name in Results
  std::string scenarioDescription;
  std::string parameter;
  std::string description;
  // Per index position 1 to 6: the component letter and the sets that allow or exclude it.
  struct Position {
    std::string component;
    std::int32_t groupFlags = 0;
    std::int32_t excludedFlags = 0;
  };
  std::array<Position, 6> positions;
  std::vector<GroupSet> groups;  // in GroupOrder
  std::string region, regionDescription;
  std::string region2, region2Description;
  // Per index position: the row's item (trimmed), the description of the position's component
  // and of the item.
  struct Item {
    std::string item;
    std::string componentDescription;
    std::string description;
  };
  std::array<Item, 6> items;
  std::string numeratorUnit, numeratorDescription;
  bool hasDenominator = false;
  std::string denominatorUnit, denominatorDescription;
};

// Lines end in CR LF; the labels' blanks are part of the text.
std::string ParameterDetailsText(const ParameterDetailsFacts& facts);

// The text without its first character when that is "*".
std::string StripLeadingStar(std::string_view text);

}  // namespace grid
