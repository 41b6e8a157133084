#pragma once
// The names of stochastic items (component S) in the general item dialog: each of the three
// patterns belongs to one set, whose set-tree node it selects, and gives the item's description.
// OK's check of a name, and the key rule that guides its typing, as pure functions.

#include <cstdint>
#include <optional>
#include <string>

namespace itemdialog {

struct StochasticName {
  std::string set;          // "STAGE", "SOW" or "SWPAIR"
  std::string description;  // the description the name gives
  std::int32_t nodeFlags = 0;
};

// S1 to S9, W001 to W300, SW1-001 to SW9-300; none for any other name.
std::optional<StochasticName> StochasticNameOf(const std::string& name);

// OK's check against the selected node's flags (0 without one): nothing when the name passes,
// else the information text that refuses it.
std::optional<std::string> StochasticNameRefusal(const std::string& name, std::int32_t selectedFlags);

struct StochasticKey {
  bool accepted = true;
  std::string description;                // the description box after the key (every key empties it)
  std::optional<std::int32_t> nodeFlags;  // the node a New selects
  std::optional<std::string> refusal;     // the information text of a refused key
};

// The key typed at the caret (the number of characters before it) into the name `text`; a
// backspace is '\b'.
StochasticKey FilterStochasticNameKey(const std::string& text, int caret, char key);

}  // namespace itemdialog
