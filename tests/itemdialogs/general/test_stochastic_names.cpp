// The stochastic item names: OK's check and the key rule, as tables.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "itemdialogs/general/stochastic_names.h"

namespace {

// Both tests build expected refusals from this text by appending a line after "\r\n", so it has to
// match the real wording character for character.
const std::string kRule =
    "Name for a Stochastic Item must be: S1 to S9 for STAGE, SW1-001 to SW9-300 for SWPAIR, W001 to W300 for SOW.";

// Each name is checked against a node as well as the pattern: S1 passes with 3 and is refused with
// 9, though it stays a valid name. The refused names sit just outside the ranges, with W000 and
// W301 around W001 to W300, and S0 and S10 around S1 to S9.
TEST(StochasticNames, OkChecksTheNameAndItsNode) {
  struct Case {
    std::string name;
    std::int32_t selected;
    std::optional<std::string> refusal;
    std::string description;  // of a valid name
  };
  const std::string invalid = kRule + "\r\nPlease specify a valid Name.";
  for (const Case& c : std::vector<Case>{
           {"S1", 3, std::nullopt, "Stage 1"},
           {"S1", 9,
            "Stochastic Item has a valid Name, but with this Name its Set Memberships should be STAGE.\r\nPlease either "
            "adjust the Name or the Set Memberships, as appropriate.",
            "Stage 1"},
           {"W001", 9, std::nullopt, "State of World 001"},
           {"W300", 9, std::nullopt, "State of World 300"},
           {"SW9-300", 5, std::nullopt, "Stage 9, sub-state 300"},
           {"W000", 9, invalid, ""},
           {"W301", 9, invalid, ""},
           {"SW1-000", 5, invalid, ""},
           {"S0", 3, invalid, ""},
           {"S10", 3, invalid, ""},
           {"s1", 3, invalid, ""},
       }) {
    SCOPED_TRACE(c.name + " " + std::to_string(c.selected));
    EXPECT_EQ(itemdialog::StochasticNameRefusal(c.name, c.selected), c.refusal);
    // StochasticNameOf isn't told the selected node, so S1 with node 9 still expects "Stage 1". An
    // invalid name gives an empty optional, compared here as "".
    const auto valid = itemdialog::StochasticNameOf(c.name);
    EXPECT_EQ(valid ? valid->description : "", c.description);
  }
}

// Each case is one key typed into text at the caret. An accepted key needn't complete a name:
// "SW1" takes an X, and "SW1X00" is refused only when a seventh character would finish it.
TEST(StochasticNames, TheKeyRuleGuidesTheTyping) {
  struct Case {
    std::string text;
    int caret;
    char key;
    bool accepted;
    std::string description;
    // The node of the name the key completes, 3 for a stage, 5 for SWPAIR and 9 for SOW; empty
    // while the name is unfinished or the key refused.
    std::optional<std::int32_t> node;
    std::string extra;  // the refusal's second line, "" for the rule alone
  };
  for (const Case& c : std::vector<Case>{
           {"", 0, 'X', false, "", std::nullopt, "Hence Name for a stochastic item must begin with S or W."},
           {"", 0, 'W', true, "", std::nullopt, ""},
           {"S", 1, '4', true, "Stage 4", 3, ""},
           {"S", 1, 'W', true, "", std::nullopt, ""},
           {"S", 1, 'X', false, "", std::nullopt, ""},
           {"W", 1, '4', false, "", std::nullopt, ""},
           {"W", 1, '3', true, "", std::nullopt, ""},
           {"W30", 3, '1', false, "", std::nullopt, "Range for SOW is W001 to W300."},
           {"W30", 3, '0', true, "State of World 300", 9, ""},
           {"W00", 3, 'A', false, "", std::nullopt, ""},
           {"SW1", 3, 'X', true, "", std::nullopt, ""},  // no SOW name: the key passes
           {"SW1-00", 6, '0', false, "", std::nullopt,
            "SWPAIR must be of form SWm-nnn, where range for m is 1 to 9 and range for nnn is 001 to 300."},
           {"SW1-00", 6, '7', true, "Stage 1, sub-state 007", 5, ""},
           {"SW1X00", 6, '7', false, "", std::nullopt, ""},
           {"SW", 2, '!', true, "", std::nullopt, ""},
           {"SW1-007", 7, '1', false, "", std::nullopt, ""},
           {"SW1-007", 7, '\b', true, "", std::nullopt, ""},
       }) {
    SCOPED_TRACE(c.text + " " + std::to_string(c.caret) + " " + c.key);
    const itemdialog::StochasticKey result = itemdialog::FilterStochasticNameKey(c.text, c.caret, c.key);
    EXPECT_EQ(result.accepted, c.accepted);
    EXPECT_EQ(result.description, c.description);
    EXPECT_EQ(result.nodeFlags, c.node);
    // The text is compared for refused keys alone, so extra plays no part in an accepted case.
    if (!c.accepted) EXPECT_EQ(result.refusal, kRule + (c.extra.empty() ? "" : "\r\n" + c.extra));
  }
}

}  // namespace
