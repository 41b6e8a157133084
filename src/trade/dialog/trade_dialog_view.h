#pragma once
// What the trade-process dialog's procedures ask of its window, so that they run without one.

#include <string>

namespace trade {

class TradeDialogView {
 public:
  virtual ~TradeDialogView() = default;
  // Selects tab 0 "Set Memberships, Units" and shows the message with the information icon.
  virtual void ShowSetMembershipsTab(const std::string& message) = 0;
};

}  // namespace trade
