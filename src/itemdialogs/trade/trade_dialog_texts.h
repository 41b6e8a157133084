#pragma once
// What the trade-process dialog shows for its mode, as pure functions: the window caption and the
// instruction text, when OK may be pressed, and the controls Browse disables.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trade {

inline constexpr const char* kCopyMoveNotAllowed = "Right now ITEM_COPY, ITEM_MOVE are not allowed for Trade Processes.";

struct ModeCaptions {
  std::string caption;  // the window's
  std::string message;  // lblMessage's
};

// The texts of New, Edit and Browse: New and Edit name the edited scenario, Browse the caller's.
// Nothing for the other modes, whose texts stay as designed.
std::optional<ModeCaptions> SetModeCaptions(std::int32_t mode, const std::string& oldItem,
                                            const std::string& editScenario, const std::string& oldScenario);

// What OK waits for in New.
struct NewItemInput {
  bool nameAndDescription = false;  // both boxes hold text
  bool endNodeSelected = false;     // a set-tree node without further set levels
  bool activityUnit = false;
  bool capacityUnit = false;
  bool capacityValueNumeric = false;
};

// New: everything of `input`; Edit and Browse: always; any other mode: never.
bool IsOKEnabled(std::int32_t mode, const NewItemInput& input);

// The entries of the commodity-type combo (PopulateCommodityTypeCombo).
const std::vector<std::string>& CommodityTypes();

// The controls that Browse disables, by name, in the order they are disabled.
const std::vector<std::string>& BrowseDisabledControls();

}  // namespace trade
