/*
 * Builds the caption and instruction texts by joining the strings passed in, with no state between
 * calls. The region part is made separately and reaches ModeCaption inside the item's text.
 */
#include "itemdialogs/mode_captions.h"

#include "core/item_dialog_mode.h"
#include "core/text_helpers.h"

namespace processes {

// The old region decides whether there is a part at all, while the text shows the other region
// argument.
std::string RegionPart(const std::string& oldRegion, const std::string& region, bool hideForSingleRegion) {
  if (oldRegion == "-" || hideForSingleRegion) return "";
  return " in Region " + modUtilities::TrimBlanks(region);
}

std::string ModeCaption(const ModeCaptionInput& in) {
  const std::string& description = in.componentDescription;
  // With an empty kind, description "Process" and item "P1 in Region R1" this gives "Process P1 in
  // Region R1"; New, and Copy or Move without an origin, do not use it.
  const std::string named = (in.itemKind.empty() ? description : in.itemKind) + " " + in.item;
  switch (in.mode) {
    case core::kNewItem: return "New " + description + " in scenario " + in.editScenario;
    case core::kEditItem: return "Edit " + named + " in scenario " + in.editScenario;
    case core::kBrowseItem: return "Browse " + named + " in scenario " + in.originScenario;
    case core::kMoveItem:
    case core::kCopyItem:
      if (!in.originChosen) return in.verb + " " + description + " to scenario " + in.editScenario;
      return in.verb + " " + named + " from scenario " + in.originScenario + " to scenario " + in.editScenario;
    default: return "";
  }
}

std::string ChooseOriginMessage(const std::string& componentDescription, const std::string& editScenario) {
  return "Use 'Copy/Move from' Scenario and Name combo boxes to choose " + componentDescription +
         " to be copied/moved to scenario " + editScenario + ".";
}

// The two trailing blanks separate this opening from a sentence that follows it.
std::string TargetScenarioOpening(const std::string& editScenario, const std::string& originScenario) {
  if (editScenario != originScenario)
    return "Target scenario (" + editScenario + ") differs from origin scenario (" + originScenario + ").  ";
  return "Target scenario (" + editScenario + ") is same as origin scenario.  ";
}

}  // namespace processes
