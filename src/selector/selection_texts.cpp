/*
 * Builds the texts shown around item selection from plain values, without opening a window or
 * reading the database. The two limit texts share the wording for where the selection came from,
 * while the label and the fixed-width value text share the trimming of spaces. The functions keep
 * no state, so they can be called in any order.
 */
#include "selector/selection_texts.h"

#include <cmath>
#include <cstdio>

namespace selector {

namespace {

std::string Origin(bool selectAll) { return selectAll ? "'Select All'" : "Current Multi-Select"; }

// Only spaces are removed, not tabs or line breaks. A text of nothing but spaces becomes empty,
// and that case must return early because there is no first character to start from. For two
// spaces, "ab" and a space, first is 2 and the last is 3, so 3 - 2 + 1 = 2 characters are kept.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string ItemLabelCaption(const ItemLabelFacts& facts) {
  // The order of the tests matters: no rows overrides the rest, and "All" is tested before the
  // plain multiple selection because both flags may be set.
  if (!facts.hasRows) return "";
  if (facts.allSelected) return "All " + std::to_string(facts.count) + " items selected";
  if (facts.multipleSelected) return std::to_string(facts.count) + " items selected";
  const std::string lead = "Current " + Trimmed(facts.description) + ":";
  // For component "C" the item stays on the line of the lead; for other components it moves to the
  // next line.
  return lead + (facts.component == "C" ? "" : "\n") + "   " + facts.item;
}

MessageText AbsoluteSelectLimitMessage(bool selectAll, long count) {
  const std::string origin = Origin(selectAll);
  return {"Too many Items selected in Items listview by " + origin,
          origin + " for the Items listview will result in " + std::to_string(count) +
              " Items being selected.\nThis exceeds ZORVEL's absolute limit of " + std::to_string(kAbsoluteSelectLimit) +
              " Items.\n\n" + (selectAll ? "Please specify a filter" : "Please make a new multi-select") +
              " for the Items listview to reduce the number of Items and then try again."};
}

// Unlike the absolute limit, this text ends in a question, so the caller has to act on the answer.
MessageText SelectLimitPrompt(bool selectAll, long count, int maxItemsToSelect) {
  const std::string limit = std::to_string(maxItemsToSelect);
  return {"Maximum Items to Select without Prompt Value Exceeded",
          Origin(selectAll) + " for the Items listview will result in " + std::to_string(count) +
              " Items being selected.\nThis exceeds the 'Maximum Items to Select without Prompt' value of " + limit +
              " Items.\n(To alter this value of " + limit + ", invoke 'Tools, Options...' from the menu bar.)\n\n" +
              "Would you like to " + (selectAll ? "specify a filter" : "make a new multi-select") +
              " for the Items listview to reduce the number of Items and then try again?"};
}

MessageText RowsToDisplayPrompt(long long timeSeriesRows, long long timeIndependentRows, int maxRecordsToDisplay,
                                const std::string& question) {
  // Decides both the "and" between the counts and the word "total": 120 and 30 rows read as two
  // counts whose total exceeds the limit, 120 and 0 as a single count.
  const bool both = timeSeriesRows > 0 && timeIndependentRows > 0;
  std::string text = "You are about to display ";
  if (timeSeriesRows > 0) text += std::to_string(timeSeriesRows) + " Time Series Row(s)";
  if (both) text += " and ";
  if (timeIndependentRows > 0) text += std::to_string(timeIndependentRows) + " Time Independent Row(s)";
  text += std::string(".\nThis ") + (both ? "total " : "") +
          "exceeds the 'Maximum Rows to Display without Prompt' value of " + std::to_string(maxRecordsToDisplay) +
          " rows.\n(To alter this value, invoke 'Tools, Options...' from the menu bar.)\n\n" + question;
  return {"Max Rows to Display without Prompt Exceeded", text};
}

std::string FormatValueForWidth(const dao::Value& value, int width) {
  if (value.IsNull()) return "Null";
  const std::string text = Trimmed(value.ToText());
  // A width of 1 or less leaves no room; without this guard a width of 0 would turn into a huge
  // unsigned number and nothing would be cut.
  const size_t room = width > 1 ? static_cast<size_t>(width - 1) : 0;
  if (text.size() <= room) return text;
  // With width 8 the room is 7 and the threshold 10000000: 12345678.9 is too long and above it, so
  // it becomes 1.23E+07, because cutting it would show a wrong magnitude. 12345.678 is below it
  // and is cut to 12345.6, which loses only decimals and is not rounded.
  if (value.IsNumeric() && value.ToDouble() >= std::pow(10.0, width - 1)) {
    char scientific[64];
    std::snprintf(scientific, sizeof scientific, "%.2E", value.ToDouble());
    return scientific;
  }
  return text.substr(0, room);
}

}  // namespace selector
