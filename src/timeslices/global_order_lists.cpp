/*
 * Loads one list per order parameter from the database, offers the lists by index and returns
 * their names as three vectors.
 */
#include "timeslices/global_order_lists.h"

#include "timeslices/time_slice_levels.h"

namespace timeslices {

void GlobalOrderLists::Load(dao::Database& db) {
  for (int index = 0; index < kLevels; ++index) {
    OrderList& list = lists_.at(static_cast<size_t>(index));
    // Filling appends to the list, so a second Load would double the entries without this.
    list.Clear();
    list.FillGlobalOrderList(db, modNewTimeSliceTIMES::kOrderParameters[index]);
  }
}

std::optional<int> GlobalOrderLists::FirstListWithEntries() const {
  for (int index = 0; index < kLevels; ++index)
    if (!List(index).Rows().empty()) return index;
  return std::nullopt;
}

GlobalTimeSliceOrder GlobalOrderLists::Order() const { return {List(0).Names(), List(1).Names(), List(2).Names()}; }

}  // namespace timeslices
