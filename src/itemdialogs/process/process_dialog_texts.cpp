/*
 * Works out what the process dialog says and which controls it offers in each mode. Both main
 * functions depend on their arguments alone and touch no widget or database, so the window can
 * call them again after any change. An unknown mode yields empty texts.
 */
#include "itemdialogs/process/process_dialog_texts.h"

#include "itemdialogs/mode_captions.h"
#include "items/item_dialog.h"

namespace processes {

DialogTexts PrepareDialogTexts(const DialogTextsInput& in) {
  const std::string& desc = in.componentDescription;
  // No separator is added before regionPart, so it must bring its own: "Process", "COAL1" and "
  // (R1)" give "Process COAL1 (R1)".
  const std::string named = desc + " " + in.item + in.regionPart;
  const std::string caption = ModeCaption({.mode = in.mode,
                                           .componentDescription = desc,
                                           .item = in.item + in.regionPart,
                                           .editScenario = in.editScenario,
                                           .originScenario = in.oldScenario,
                                           .verb = in.copyWord,
                                           .originChosen = in.originChosen});
  switch (in.mode) {
    case items::kNewItem:
      return {caption,
              "Enter Name and Description for the new " + desc +
                  ". Check the Region combobox setting. Specify Set Memberships, and change Units if necessary. "
                  "Specify I/O Commodities and PCG. Optionally enter Comment. After clicking OK, specify parameter "
                  "data as appropriate.",
              "Copy as Local Technology"};
    case items::kEditItem:
      return {caption,
              "Edit Name/Description for " + named +
                  ". Or change Set Memberships or Units. Or change I/O Commodities or PCG if necessary. Or edit "
                  "Comment.",
              "Change to Local Technology"};
    case items::kBrowseItem: return {caption, kBrowseModeMessage, "Change to Local Technology"};
    case items::kMoveItem:
    case items::kCopyItem: {
      // The word follows the mode's verb: a copyWord of "Copy" gives "Copy as Local Technology".
      const std::string localTechnology = in.copyWord + " as Local Technology";
      // Until an origin is chosen there is no item to describe, so the message asks for one
      // instead.
      if (!in.originChosen) return {caption, ChooseOriginMessage(desc, in.editScenario), localTechnology};
      const std::string mayChange = "  You may change Set Memberships, or I/O Commodities or PCG, or edit Comment.";
      const std::string opening = TargetScenarioOpening(in.editScenario, in.oldScenario);
      // With different scenarios, say "BASE" to "HIGH", the origin's name may be used again.
      // Within one scenario, "BASE" to "BASE", the copy needs a new name to stay apart from its
      // origin.
      if (in.editScenario != in.oldScenario)
        return {caption, opening + "Existing/new Name and Description may be used for this " + desc + "." + mayChange,
                localTechnology};
      return {caption, opening + "You must enter new Name and Description for this " + desc + "." + mayChange,
              localTechnology};
    }
    default:
      return {};
  }
}

// Unknown modes get the treatment of a mode that is neither New, Copy, Move nor Browse: no copy
// area, but item details and Cancel available.
ModeControls ModeControlsFor(std::int32_t mode, bool hideForSingleRegion, const std::string& editScenario) {
  const bool copy = mode == items::kCopyItem;
  const bool copyOrMove = copy || mode == items::kMoveItem;
  const bool browse = mode == items::kBrowseItem;
  // Fields not assigned below keep the defaults of ModeControls, and ApplyModeControls applies
  // those too.
  ModeControls controls;
  controls.copyAreaShown = copyOrMove;
  controls.copyAreaEnabled = copyOrMove;
  controls.itemInfoEnabled = !browse;
  // The region can be chosen only for a new process, and not when the single-region setting hides
  // regions.
  controls.regionEnabled = mode == items::kNewItem && !hideForSingleRegion;
  controls.copyDeclarationOnlyShown = copyOrMove;
  // Shown for Copy and Move but usable only in Copy: a copy into "BASE" shows it disabled, one
  // into another scenario enabled.
  controls.copyDeclarationOnlyEnabled = copy && editScenario != "BASE";
  controls.changeUnitsEnabled = mode == items::kNewItem || mode == items::kEditItem;
  controls.setsEnabled = !browse;
  controls.commoditiesEnabled = !browse;
  controls.commentEnabled = !browse;
  controls.retainShown = mode != items::kNewItem;
  // Browse changes nothing that could be cancelled, so OK alone closes it.
  controls.cancelShown = !browse;
  return controls;
}

// A caption of "Retain" gives "Details re 'Retain'".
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

}  // namespace processes
