#pragma once
// What the trade-process dialog's procedures ask of its window, so that they run without one.

#include <string>

namespace trade {

// The tabs of the dialog's tab strip.
inline constexpr int kSetsAndUnitsTab = 0, kTradedCommoditiesTab = 1, kTradeMatrixTab = 2;

class TradeDialogView {
 public:
  virtual ~TradeDialogView() = default;
  // Selects tab 0 "Set Memberships, Units" and shows the message with the information icon.
  virtual void ShowSetMembershipsTab(const std::string& message) = 0;
  // Makes the tab current.
  virtual void ShowTab(int tab) = 0;
  // The commodity combo of the trade matrix shows the entry of the commodity ("" none), running
  // nothing.
  virtual void SetCommodityComboText(const std::string& commodity) = 0;
  // Enables OK as the dialog's state allows.
  virtual void UpdateOKButton() = 0;
  // The name and description boxes show the texts (a restore of the initial values).
  virtual void ShowNameAndDescription(const std::string& name, const std::string& description) = 0;
  // Gives the name box, or the description box, the focus when it is enabled.
  virtual void FocusNameBox() = 0;
  virtual void FocusDescriptionBox() = 0;
};

}  // namespace trade
