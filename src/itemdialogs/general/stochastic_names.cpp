/*
 * Recognises the three patterns a stochastic item's name may follow and derives a set, a
 * description and node flags from the name. The same prefix and range helpers serve two paths: a
 * check of the whole name, which also compares its flags with the selected ones, and a filter that
 * judges one typed key from the caret position and the text before it. Nothing is kept between
 * calls, so an answer depends on the arguments alone.
 */
#include "itemdialogs/general/stochastic_names.h"

namespace itemdialog {

namespace {

constexpr std::int32_t kStageNode = 3;
constexpr std::int32_t kStateOfWorldPairNode = 5;
constexpr std::int32_t kStateOfWorldNode = 9;

const char* const kNameRule =
    "Name for a Stochastic Item must be: S1 to S9 for STAGE, SW1-001 to SW9-300 for SWPAIR, W001 to W300 for SOW.";

bool Between(char c, char low, char high) { return c >= low && c <= high; }
bool IsDigit(char c) { return Between(c, '0', '9'); }

// Three digits as a number of the range 1 to 300.
bool InRange(const std::string& digits) {
  // std::stoi raises on text that does not start as a number, so callers test the digits first.
  // The patterns let "000" and "301" to "399" through; this range test is what stops them.
  const int value = std::stoi(digits);
  return value >= 1 && value <= 300;
}

// "W[0-3][0-9]" for the first three characters.
bool StartsAsStateOfWorld(const std::string& text) {
  return text.size() >= 3 && text[0] == 'W' && Between(text[1], '0', '3') && IsDigit(text[2]);
}

// "SW[1-9]-[0-3][0-9]" for the first six characters.
bool StartsAsPair(const std::string& text) {
  return text.size() >= 6 && text.compare(0, 2, "SW") == 0 && Between(text[2], '1', '9') && text[3] == '-' &&
         Between(text[4], '0', '3') && IsDigit(text[5]);
}

StochasticKey Refused(const std::string& extra = "") {
  StochasticKey result;
  result.accepted = false;
  result.refusal = std::string(kNameRule) + (extra.empty() ? "" : "\r\n" + extra);
  return result;
}

}  // namespace

// The patterns need lengths 2, 4 and 7, so a name can match only one of them and the order of the
// tests does not matter.
std::optional<StochasticName> StochasticNameOf(const std::string& name) {
  if (name.size() == 2 && name[0] == 'S' && Between(name[1], '1', '9'))
    return StochasticName{"STAGE", "Stage " + name.substr(1), kStageNode};
  // The digits are kept as typed: "W045" passes as 45 and is described as "State of World 045".
  if (name.size() == 4 && StartsAsStateOfWorld(name) && IsDigit(name[3]) && InRange(name.substr(1)))
    return StochasticName{"SOW", "State of World " + name.substr(1), kStateOfWorldNode};
  if (name.size() == 7 && StartsAsPair(name) && IsDigit(name[6]) && InRange(name.substr(4)))
    return StochasticName{"SWPAIR", "Stage " + name.substr(2, 1) + ", sub-state " + name.substr(4),
                          kStateOfWorldPairNode};
  return std::nullopt;
}

std::optional<std::string> StochasticNameRefusal(const std::string& name, std::int32_t selectedFlags) {
  const std::optional<StochasticName> valid = StochasticNameOf(name);
  if (!valid) return std::string(kNameRule) + "\r\nPlease specify a valid Name.";
  // The flags of a valid name are 3, 5 or 9, so a selection of 0 can't match and ends in the
  // memberships text below.
  if (valid->nodeFlags == selectedFlags) return std::nullopt;
  return "Stochastic Item has a valid Name, but with this Name its Set Memberships should be " + valid->set +
         ".\r\nPlease either adjust the Name or the Set Memberships, as appropriate.";
}

StochasticKey FilterStochasticNameKey(const std::string& text, int caret, char key) {
  StochasticKey passed;
  // Tested before the caret, so that a backspace passes at every position. The result has no
  // description or node.
  if (key == '\b') return passed;
  switch (caret) {
    case 0:
      if (key == 'S' || key == 'W') return passed;
      return Refused("Hence Name for a stochastic item must begin with S or W.");
    case 1:
      if (text.empty()) return Refused();
      // "S" followed by '4' is already a complete name, so this key delivers "Stage 4" and its
      // node at once.
      if (text[0] == 'S' && Between(key, '1', '9')) {
        passed.description = std::string("Stage ") + key;
        passed.nodeFlags = kStageNode;
        return passed;
      }
      if ((text[0] == 'S' && key == 'W') || (text[0] == 'W' && Between(key, '0', '3'))) return passed;
      return Refused();
    // Keys at these positions pass unjudged. For a pair they are checked together at caret 6,
    // where StartsAsPair reads the first six characters.
    case 2:
    case 4:
    case 5: return passed;
    case 3: {
      // Text such as "SW1" is on its way to a pair, so its fourth character passes here. After
      // "W30" the key '0' completes 300, while '1' makes 301 and is refused.
      if (!StartsAsStateOfWorld(text)) return passed;
      if (!IsDigit(key)) return Refused();
      const std::string digits = text.substr(1, 2) + key;
      if (!InRange(digits)) return Refused("Range for SOW is W001 to W300.");
      passed.description = "State of World " + digits;
      passed.nodeFlags = kStateOfWorldNode;
      return passed;
    }
    case 6: {
      // "SW2-04" and the key '5' give the digits "045" and the description "Stage 2, sub-state
      // 045".
      if (!StartsAsPair(text) || !IsDigit(key)) return Refused();
      const std::string digits = text.substr(4, 2) + key;
      if (!InRange(digits))
        return Refused("SWPAIR must be of form SWm-nnn, where range for m is 1 to 9 and range for nnn is 001 to 300.");
      passed.description = "Stage " + text.substr(2, 1) + ", sub-state " + digits;
      passed.nodeFlags = kStateOfWorldPairNode;
      return passed;
    }
    // The longest name has seven characters, so no further key is accepted from caret 7 on.
    default: return Refused();
  }
}

}  // namespace itemdialog
