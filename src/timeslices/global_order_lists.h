#pragma once
// The lists of the global time-slice order dialog (frmEditGlobalTSOrder): the Seasonal, Weekly and
// Day-Night time slices that have an order row and an item in _GLOBAL, each list in its level's
// order, the last entry selected; the user moves entries within their list.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "timeslices/order_list.h"

namespace timeslices {

// The order of the time slices of each level, first to last.
struct GlobalTimeSliceOrder {
  std::vector<std::string> Season;
  std::vector<std::string> Weekly;
  std::vector<std::string> DayNite;
};

class GlobalOrderLists {
 public:
  // Index 0 Seasonal (TS_ORD_SEASON), 1 Weekly (TS_ORD_WEEKLY), 2 Day-Night (TS_ORD_DAYNITE).
  static constexpr int kLevels = 3;

  // Fills the three lists. Failures reach the caller.
  void Load(dao::Database& db);
  const OrderList& List(int index) const { return lists_.at(static_cast<size_t>(index)); }
  void Select(int index, int row) { lists_.at(static_cast<size_t>(index)).Select(row); }
  // cmdMoveUp_Click and cmdMoveDown_Click: true when the list's selected entry moved.
  bool MoveUp(ui::Prompt& prompt, int index) {
    return MoveSelectedRow(prompt, lists_.at(static_cast<size_t>(index)), true);
  }
  bool MoveDown(ui::Prompt& prompt, int index) {
    return MoveSelectedRow(prompt, lists_.at(static_cast<size_t>(index)), false);
  }
  // The first list with entries, which takes the focus; none when all are empty.
  std::optional<int> FirstListWithEntries() const;
  // What OK hands back: each list's names top to bottom.
  GlobalTimeSliceOrder Order() const;

 private:
  std::array<OrderList, kLevels> lists_;
};

}  // namespace timeslices
