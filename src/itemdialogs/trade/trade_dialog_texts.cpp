/*
 * Supplies what the trade-process dialog shows and allows for each mode, without touching a
 * window. The mode and the arguments alone decide the captions and the OK state, so calls need no
 * order and leave nothing behind. Any mode but New, Edit and Browse gets no captions and no OK.
 * The two name lists are fixed tables handed out by reference.
 */
#include "itemdialogs/trade/trade_dialog_texts.h"

#include "core/item_dialog_mode.h"
#include "core/text_helpers.h"
#include "itemdialogs/mode_captions.h"

namespace trade {

std::optional<ModeCaptions> SetModeCaptions(std::int32_t mode, const std::string& oldItem,
                                            const std::string& editScenario, const std::string& oldScenario) {
  // Trimmed once, so that the caption and the Edit message name the item in the same form.
  const std::string item = modUtilities::TrimBlanks(oldItem);
  // The three handled modes share this caption, so it is built before the switch; for any other
  // mode it is simply discarded.
  const std::string caption = processes::ModeCaption({.mode = mode,
                                                      .componentDescription = "Trade Process",
                                                      .item = item,
                                                      .editScenario = editScenario,
                                                      .originScenario = oldScenario});
  switch (mode) {
    case core::kNewItem:
      return ModeCaptions{caption,
                          "Enter Name and Description for the new Trade Process. Specify Type of Trade and Commodity "
                          "Type and Naming. Specify Set Memberships, and change Units if necessary. Use Traded "
                          "Commodities and/or Trade Matrix tabs to specify Traded Commodities."};
    case core::kEditItem:
      return ModeCaptions{caption, "Edit Name/Description for Trade Process " + item +
                                       ". Or change Set Memberships or Units. Or use Traded Commodities and/or Trade "
                                       "Matrix tabs to change Traded Commodities and/or Trade Matrixes."};
    case core::kBrowseItem: return ModeCaptions{caption, processes::kBrowseModeMessage};
    default:
      return std::nullopt;
  }
}

bool IsOKEnabled(std::int32_t mode, const NewItemInput& input) {
  switch (mode) {
    case core::kNewItem:
      // One false field is enough to keep OK off, so a NewItemInput left at its defaults disables
      // it.
      return input.nameAndDescription && input.endNodeSelected && input.activityUnit && input.capacityUnit &&
             input.capacityValueNumeric;
    case core::kEditItem:
    case core::kBrowseItem:
      // The input is not read here: Edit and Browse ignore what the New fields hold.
      return true;
    default:
      return false;
  }
}

const std::vector<std::string>& CommodityTypes() {
  // Built on the first call and kept for the rest of the run, so callers may hold on to the
  // reference.
  static const std::vector<std::string> types = {"DEM", "ENV", "FIN", "MAT", "NRG"};
  return types;
}

const std::vector<std::string>& BrowseDisabledControls() {
  static const std::vector<std::string> controls = {
      "fraInfo",          "fraTypeOfTrade",        "fraCommodityNaming",
      "tvSets",           "lvSets",                "cmdChangeUnits",
      "vaComm",           "cmdAdd",                "cmdRemove",
      "cmdMultiTradeMatrixSameAsMaster",           "cmdTradeMatrixSameAsMaster",
      "cmdClearTradeMatrix",                       "cmdRestoreTradeMatrix",
      "cmdCheckTradeMatrix",                       "chkAllLinksBiDirectional",
      "vaTradeMatrix"};
  return controls;
}

}  // namespace trade
