#pragma once
// The texts of the item selection: the item label, the selection-limit message and prompt, the
// rows question of Select All, and the value text of the item printouts' fixed columns.

#include <string>

#include "platform/dao/value.h"

namespace selector {

// The absolute limit of a selection of item-regions in the data modes.
inline constexpr int kAbsoluteSelectLimit = 3000;

struct ItemLabelFacts {
  bool hasRows = false;
  bool allSelected = false;
  bool multipleSelected = false;
  int count = 0;
  std::string component;    // the tab's letter
  std::string description;  // the component's description
  std::string item;         // the current row's Item
};
std::string ItemLabelCaption(const ItemLabelFacts& facts);

struct MessageText {
  std::string title;
  std::string text;
};
// `selectAll`: the selection comes from Select All, else from a multi-select in the list.
MessageText AbsoluteSelectLimitMessage(bool selectAll, long count);
MessageText SelectLimitPrompt(bool selectAll, long count, int maxItemsToSelect);
// The question before grids show more rows than the limit; a count of 0 is left out.
MessageText RowsToDisplayPrompt(long long timeSeriesRows, long long timeIndependentRows, int maxRecordsToDisplay,
                                const std::string& question);

// "Null" for Null; the trimmed text when it has at most width - 1 characters; a number of at least
// 10 to the power width - 1 in scientific form with two decimals (1.50E+07); else the trimmed
// text cut to width - 1 characters.
std::string FormatValueForWidth(const dao::Value& value, int width);

}  // namespace selector
