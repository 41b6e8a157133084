#pragma once
// The window caption every item dialog shows for its mode, and the parts of the instruction text
// the dialogs share. Pure functions, so that each mode's texts are seen without a window.

#include <cstdint>
#include <string>

namespace processes {

// " in Region <region>" (the region trimmed), or nothing for an item of region "-" or while the
// database hides its single region.
std::string RegionPart(const std::string& oldRegion, const std::string& region, bool hideForSingleRegion);

struct ModeCaptionInput {
  std::int32_t mode = 0;             // core::ItemDialogMode
  std::string componentDescription;  // names the item in New, and in Copy and Move before an origin is chosen
  std::string itemKind;              // names the item otherwise; empty: the component description
  std::string item;                  // the item (the origin in Copy and Move), trimmed, with its RegionPart
  std::string editScenario;          // the scenario the dialog writes to
  std::string originScenario;        // the scenario the item is read from
  std::string verb = "Copy";         // Copy and Move: "Copy" or "Move"
  bool originChosen = true;          // Copy and Move: an origin item is chosen
};

// "New <description> in scenario <edit>", "Edit <kind> <item> in scenario <edit>", "Browse <kind>
// <item> in scenario <origin>", "<verb> <kind> <item> from scenario <origin> to scenario <edit>",
// or before an origin is chosen "<verb> <description> to scenario <edit>"; nothing for any other
// mode.
std::string ModeCaption(const ModeCaptionInput& in);

inline constexpr const char* kBrowseModeMessage =
    "You are in Browse mode. The only actions available are change of tabs and clicking on the OK button to exit.";

// Copy and Move before an origin is chosen.
std::string ChooseOriginMessage(const std::string& componentDescription, const std::string& editScenario);
// Copy and Move: how the instruction begins, as the target scenario is the origin's or another.
std::string TargetScenarioOpening(const std::string& editScenario, const std::string& originScenario);

}  // namespace processes
