/*
 * Collects the rows that a file leaves out while it is written, and afterwards groups them into
 * one warning text per reason. Note keeps the rows in the order they came, and Warnings picks them
 * out reason by reason, so the rows of a warning keep that order.
 */
#include "runs/dd_left_out.h"

#include <algorithm>

namespace runs {

namespace {

std::string Heading(LeftOutReason reason) {
  // Each heading ends in "left out of ", since Warnings puts the path straight after it.
  switch (reason) {
    case LeftOutReason::Undirected:
      return "The topology of the run's scenarios gives no direction (IN or OUT) to the flow of these rows, so they "
             "were left out of ";
    case LeftOutReason::BothDirections:
      return "The topology gives the flow of these rows both directions (IN and OUT), which would write each row "
             "twice, so they were left out of ";
    case LeftOutReason::Undeclared:
      return "These rows name an item that no scenario of the run declares, so they were left out of ";
    case LeftOutReason::NoValue:
      return "These rows have no value and the text of an empty value is empty, so they were left out of ";
    case LeftOutReason::Collision:
      return "These rows give an entry that an earlier row of the same statement gave, and GAMS keeps one value: "
             "the earlier row's was written, these were left out of ";
    case LeftOutReason::NotAMember:
      return "These rows give a label that is no member of the set TIMES fixes at its place (a bound type, a side, "
             "an import or export, ...), which TIMES would not read, so they were left out of ";
  }
  return "";
}

}  // namespace

void LeftOutRows::Note(LeftOutReason reason, std::string text) {
  LeftOutRow row{reason, std::move(text)};
  // A row is a repeat only when both reason and text match; the same text under another reason is
  // kept and named in both warnings.
  if (std::find(rows_.begin(), rows_.end(), row) == rows_.end()) rows_.push_back(std::move(row));
}

std::vector<std::string> LeftOutRows::Warnings(const std::string& path) const {
  std::vector<std::string> warnings;
  // A new reason must be added to this list as well as to Heading, or its rows would be noted but
  // never named.
  for (const LeftOutReason reason : {LeftOutReason::Undirected, LeftOutReason::BothDirections,
                                     LeftOutReason::Undeclared, LeftOutReason::NoValue, LeftOutReason::Collision,
                                     LeftOutReason::NotAMember}) {
    std::string text;
    for (const LeftOutRow& row : rows_)
      if (row.reason == reason) text += "\n" + row.text;
    if (!text.empty()) warnings.push_back(Heading(reason) + path + ":" + text);
  }
  return warnings;
}

}  // namespace runs
