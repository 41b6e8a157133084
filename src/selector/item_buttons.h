#pragma once
// Which item buttons of the data page suit the tab, the data mode, the filter entry and the
// current item: "Sets?", "New...", "Edit...", "Browse", "Delete", "Copy..." and "Move...".

#include <cstdint>
#include <optional>

namespace selector {

struct ItemButtonFacts {
  bool hasRows = false;
  bool parameterTab = false;
  bool globalTab = false;
  int dataMode = 1;                         // 1 Edit Data, 2 Browse Data, 3 Results
  std::optional<std::int32_t> entryFlags;   // the filter combo's current entry; none without one
  bool currentRowInEditScenario = false;    // the current list row is declared in the edited scenario
  bool multipleSelected = false;
};

struct ItemButtonStates {
  bool itemInfo = false;  // "Sets?"
  bool create = false;
  bool edit = false;
  bool browse = false;
  bool deleteItems = false;
  bool copy = false;
  bool move = false;
  bool editVisible = false;
  bool browseVisible = false;
  bool operator==(const ItemButtonStates&) const = default;
};

ItemButtonStates ItemButtonsFor(const ItemButtonFacts& facts);

}  // namespace selector
