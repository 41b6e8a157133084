#pragma once
// The modes in which an item dialog opens. Kept below the subsystems, so that a dialog's state
// can carry its mode in a library that the item commands link.

#include <cstdint>

namespace core {

enum ItemDialogMode : std::int32_t {
  kNewItem = 0,
  kEditItem = 1,
  kBrowseItem = 2,
  kMoveItem = 3,
  kCopyItem = 4,
  kCopyFromLibrary = 5,
  kEditDefaultUnits = 6,
};

}  // namespace core
