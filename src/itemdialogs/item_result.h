#pragma once
// The result members every item dialog fills alike: the item as the dialog was given it and as OK
// wrote it. A dialog that does not report a member leaves it empty.

#include <cstdint>
#include <string>

#include "items/item_dialog.h"

namespace processes {

struct ItemBefore {
  std::string scenario;
  std::string item;
  std::string description;
  std::int32_t groupFlags = 0;
  std::string capUnitValue;
};

struct ItemAfter {
  std::string item;
  std::string description;
  std::string region;
  std::int32_t groupFlags = 0;
  std::string capUnitValue;
};

items::ItemDialogResult ItemResult(const ItemBefore& before, const ItemAfter& after);

}  // namespace processes
