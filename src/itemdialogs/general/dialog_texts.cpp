/*
 * Builds the caption and the instruction of the general item dialog from one DialogTextsInput,
 * without state of its own. The mode picks the text first; within a mode a library technology is
 * tested before a stochastic item, and the general wording comes last. Copy and Move also depend
 * on whether an origin is chosen and whether it lies in the edit scenario.
 */
#include "itemdialogs/general/dialog_texts.h"

#include "core/item_dialog_mode.h"
#include "itemdialogs/mode_captions.h"

namespace itemdialog {

namespace {

// Spliced in behind the component's description in the New, Edit, Copy and Move texts, so the
// permitted name ranges read the same in each of them.
const char* const kStochasticNames = "(S1 to S9 for STAGE, SW1-001 to SW9-300 for SWPAIR, W001 to W300 for SOW)";

}  // namespace

// Edit Default Units concerns no single item, so it has its own caption and never reaches
// ModeCaption. For the others the region part is appended to the item and brings its own leading
// blank: "COAL" and " in Region R1" give "COAL in Region R1".
std::string WindowCaption(const DialogTextsInput& in) {
  if (in.mode == core::kEditDefaultUnits) return "Edit Default Unit(s) for " + in.componentDescription;
  return processes::ModeCaption({.mode = in.mode,
                                 .componentDescription = in.componentDescription,
                                 .itemKind = in.libraryTechnology ? "Library Technology" : "",
                                 .item = in.item + in.regionPart,
                                 .editScenario = in.editScenario,
                                 .originScenario = in.originScenario,
                                 .verb = in.verb,
                                 .originChosen = in.originChosen});
}

std::string Instructions(const DialogTextsInput& in) {
  const std::string& D = in.componentDescription;
  const std::string& I = in.item;
  const std::string& E = in.editScenario;
  const std::string& O = in.originScenario;
  switch (in.mode) {
    case core::kNewItem:
      if (in.stochasticRule)
        return "Enter Name for the new " + D + " " + kStochasticNames +
               ". Description and Set Memberships will be auto-generated from Name.  Optionally enter Comment. After "
               "clicking OK, specify parameter data as appropriate.";
      return "Enter Name and Description for the new " + D +
             ". Check the Region combobox setting. Specify Set Memberships, and change Units if necessary.  "
             "Optionally enter Comment. After clicking OK, specify parameter data as appropriate.";
    case core::kEditItem:
      // The library test stands before the general text because sets and units of such an item
      // stay locked until the local technology box is ticked.
      if (in.libraryTechnology)
        return "Edit Name/Description for Library Technology " + I +
               ", or change Input/Output Commodities, or edit Comment. (Set Memberships/Units may be edited if "
               "'Change to Local Technology' is checked.) ";
      if (in.stochasticRule)
        return "Edit Name for " + D + " " + I + " " + kStochasticNames +
               ", or edit Comment.  (Change of Set Memberships on Edit is not allowed.)";
      return "Edit Name/Description for " + D + " " + I +
             ", or change Set Memberships/Units if necessary, or edit Comment.";
    case core::kBrowseItem: return processes::kBrowseModeMessage;
    case core::kMoveItem:
    case core::kCopyItem: {
      // Without an origin there is no item to speak of, so the text only asks for one and the
      // scenarios are not compared.
      if (!in.originChosen) return processes::ChooseOriginMessage(D, E);
      const std::string start = processes::TargetScenarioOpening(E, O);
      // Decides whether the name may stay. With origin scenario "BASE" and edit scenario "S2" the
      // existing name may be used again; with "BASE" for both, the else branch asks for a new one.
      if (O != E) {
        if (in.libraryTechnology)
          return start +
                 "Existing/new Name and Description may be used for this Library Technology. You may change "
                 "Input/Output Commodities, or Comment. (Set Memberships may be edited if 'Copy/Move as Local "
                 "Technology' is checked.)";
        if (in.stochasticRule)
          return start + "Existing/new Name may be used for this " + D + " " + kStochasticNames +
                 ", and Comment edited . (Change of Set Memberships on Copy not allowed.)";
        return start + "Existing/new Name and Description may be used for this " + D +
               ".  You may change Set Memberships, or edit Comment.";
      } else {
        if (in.libraryTechnology)
          return start +
                 "You must enter new Name and Description for this Library Technology. You may change Input/Output "
                 "Commodities, or Comment. (Set Memberships may be edited if 'Copy/Move as Local Technology' is "
                 "checked.)";
        if (in.stochasticRule)
          return start + "You must enter new Name for this " + D + " " + kStochasticNames +
                 ", and you may edit Comment.  (Change of Set Memberships on Copy is not allowed.)";
        return start + "You must enter new Name and Description for this " + D +
               ".  You may change Set Memberships, or edit Comment.";
      }
    }
    case core::kEditDefaultUnits:
      return "Specify Set Memberships for the " + D + " subset whose Default Unit(s) you wish to edit. \r\n" +
             "Click on Change Units, choose the new Default Unit(s), and click OK.";
    // A mode outside the known ones leaves the instruction empty rather than failing.
    default: return "";
  }
}

}  // namespace itemdialog
