#include "itemdialogs/general/dialog_texts.h"

#include "core/item_dialog_mode.h"

namespace itemdialog {

namespace {

const char* const kStochasticNames = "(S1 to S9 for STAGE, SW1-001 to SW9-300 for SWPAIR, W001 to W300 for SOW)";

}  // namespace

std::string WindowCaption(const DialogTextsInput& in) {
  const std::string& D = in.componentDescription;
  const std::string& E = in.editScenario;
  const std::string& O = in.originScenario;
  const std::string IR = in.item + in.regionPart;
  switch (in.mode) {
    case core::kNewItem: return "New " + D + " in scenario " + E;
    case core::kEditItem:
      return (in.libraryTechnology ? "Edit Library Technology " : "Edit " + D + " ") + IR + " in scenario " + E;
    case core::kBrowseItem:
      return (in.libraryTechnology ? "Browse Library Technology " : "Browse " + D + " ") + IR + " in scenario " + O;
    case core::kMoveItem:
    case core::kCopyItem:
      if (!in.originChosen) return in.verb + " " + D + " to scenario " + E;
      return in.verb + (in.libraryTechnology ? " Library Technology " : " " + D + " ") + IR + " from scenario " + O +
             " to scenario " + E;
    case core::kEditDefaultUnits: return "Edit Default Unit(s) for " + D;
    default: return "";
  }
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
      if (in.libraryTechnology)
        return "Edit Name/Description for Library Technology " + I +
               ", or change Input/Output Commodities, or edit Comment. (Set Memberships/Units may be edited if "
               "'Change to Local Technology' is checked.) ";
      if (in.stochasticRule)
        return "Edit Name for " + D + " " + I + " " + kStochasticNames +
               ", or edit Comment.  (Change of Set Memberships on Edit is not allowed.)";
      return "Edit Name/Description for " + D + " " + I +
             ", or change Set Memberships/Units if necessary, or edit Comment.";
    case core::kBrowseItem:
      return "You are in Browse mode. The only actions available are change of tabs and clicking on the OK button to "
             "exit.";
    case core::kMoveItem:
    case core::kCopyItem:
      if (!in.originChosen)
        return "Use 'Copy/Move from' Scenario and Name combo boxes to choose " + D + " to be copied/moved to scenario " +
               E + ".";
      if (O != E) {
        const std::string start = "Target scenario (" + E + ") differs from origin scenario (" + O + ").  ";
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
        const std::string start = "Target scenario (" + E + ") is same as origin scenario.  ";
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
    case core::kEditDefaultUnits:
      return "Specify Set Memberships for the " + D + " subset whose Default Unit(s) you wish to edit. \r\n" +
             "Click on Change Units, choose the new Default Unit(s), and click OK.";
    default: return "";
  }
}

}  // namespace itemdialog
