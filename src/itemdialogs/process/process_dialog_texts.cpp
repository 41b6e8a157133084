#include "itemdialogs/process/process_dialog_texts.h"

#include "core/text_helpers.h"
#include "items/item_dialog.h"

namespace processes {

std::string RegionPart(const std::string& oldRegion, const std::string& region, bool hideForSingleRegion) {
  if (oldRegion == "-" || hideForSingleRegion) return "";
  return " in Region " + modUtilities::TrimBlanks(region);
}

DialogTexts PrepareDialogTexts(const DialogTextsInput& in) {
  const std::string& desc = in.componentDescription;
  const std::string named = desc + " " + in.item + in.regionPart;
  switch (in.mode) {
    case items::kNewItem:
      return {"New " + desc + " in scenario " + in.editScenario,
              "Enter Name and Description for the new " + desc +
                  ". Check the Region combobox setting. Specify Set Memberships, and change Units if necessary. "
                  "Specify I/O Commodities and PCG. Optionally enter Comment. After clicking OK, specify parameter "
                  "data as appropriate.",
              "Copy as Local Technology"};
    case items::kEditItem:
      return {"Edit " + named + " in scenario " + in.editScenario,
              "Edit Name/Description for " + named +
                  ". Or change Set Memberships or Units. Or change I/O Commodities or PCG if necessary. Or edit "
                  "Comment.",
              "Change to Local Technology"};
    case items::kBrowseItem:
      return {"Browse " + named + " in scenario " + in.oldScenario,
              "You are in Browse mode. The only actions available are change of tabs and clicking on the OK button "
              "to exit.",
              "Change to Local Technology"};
    case items::kMoveItem:
    case items::kCopyItem: {
      const std::string localTechnology = in.copyWord + " as Local Technology";
      if (!in.originChosen)
        return {in.copyWord + " " + desc + " to scenario " + in.editScenario,
                "Use 'Copy/Move from' Scenario and Name combo boxes to choose " + desc +
                    " to be copied/moved to scenario " + in.editScenario + ".",
                localTechnology};
      const std::string caption =
          in.copyWord + " " + named + " from scenario " + in.oldScenario + " to scenario " + in.editScenario;
      const std::string mayChange = "  You may change Set Memberships, or I/O Commodities or PCG, or edit Comment.";
      if (in.editScenario != in.oldScenario)
        return {caption,
                "Target scenario (" + in.editScenario + ") differs from origin scenario (" + in.oldScenario +
                    ").  Existing/new Name and Description may be used for this " + desc + "." + mayChange,
                localTechnology};
      return {caption,
              "Target scenario (" + in.editScenario +
                  ") is same as origin scenario.  You must enter new Name and Description for this " + desc + "." +
                  mayChange,
              localTechnology};
    }
    default:
      return {};
  }
}

ModeControls ModeControlsFor(std::int32_t mode, bool hideForSingleRegion, const std::string& editScenario) {
  const bool copy = mode == items::kCopyItem;
  const bool copyOrMove = copy || mode == items::kMoveItem;
  const bool browse = mode == items::kBrowseItem;
  ModeControls controls;
  controls.copyAreaShown = copyOrMove;
  controls.copyAreaEnabled = copyOrMove;
  controls.itemInfoEnabled = !browse;
  controls.regionEnabled = mode == items::kNewItem && !hideForSingleRegion;
  controls.copyDeclarationOnlyShown = copyOrMove;
  controls.copyDeclarationOnlyEnabled = copy && editScenario != "BASE";
  controls.changeUnitsEnabled = mode == items::kNewItem || mode == items::kEditItem;
  controls.setsEnabled = !browse;
  controls.commoditiesEnabled = !browse;
  controls.commentEnabled = !browse;
  controls.retainShown = mode != items::kNewItem;
  controls.cancelShown = !browse;
  return controls;
}

std::string RetainDetailsTitle(const std::string& retainCaption) { return "Details re '" + retainCaption + "'"; }

std::string RetainDetailsText() {
  return "Ensure checkbox is checked if you prefer to have some parameter instances with no explicit TOP-OUT/TOP-IN "
         "for associated commodities (e.g. FLO_EMIS for CO2 but no TOP-OUT for CO2).\r\n"
         "Then ZORVEL will retain all parameter instances where commodities are not explicitly specified.\r\n\r\n"
         "Uncheck checkbox if you prefer to have explicit TOP-OUT/TOP-IN for all commodities associated with "
         "parameter instances.\r\n"
         "Then ZORVEL will check for and delete any parameter instances where commodities are not explicitly "
         "specified.";
}

std::string ProcessNameTooLongText(int itemNameWidth) {
  return "The Name for a TIMES Process is restricted to " + std::to_string(itemNameWidth - 2) +
         " characters (so that if the PCG for the Process is a 'true' Commodity Group, the PCG Name formed by "
         "appending '-G' will meet ZORVEL's restriction of " +
         std::to_string(itemNameWidth) + " characters).\r\n\r\nPlease shorten the Name.";
}

}  // namespace processes
