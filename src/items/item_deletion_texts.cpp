/*
 * Builds the texts and boxes of a deletion as plain values; showing them and reading the answer is
 * left to the caller. DeletionConfirmation picks SeveralItemsText or OneItemText by the number
 * selected and then sets the buttons, by which the delete command interprets the answer. The
 * reason functions return bare strings, most of them framed by DeletionOf, and CannotDeleteMessage
 * puts such a string into a numbered box.
 */
#include "items/item_deletion_texts.h"

#include "core/line_break.h"
#include "core/quoted_sql_list.h"
#include "core/text_helpers.h"

namespace items {

namespace {

using modUtilities::TrimBlanks;

constexpr const char* kTwoBreaks = "\r\n\r\n";

std::string Count(int number) { return std::to_string(number); }

ui::Message DeletionInformation(const std::string& text, const std::string& title) {
  return ui::Message{text, title, ui::Buttons::OK, ui::Icon::Information};
}

// Closes the questions that offer a plain delete; the library questions end in LibraryChoices
// instead.
std::string ParametersNote(const std::string& involved, const std::string& scenario) {
  return "(Note that all parameters involving " + involved + " will also be deleted from scenario " + scenario + ".)";
}

// The first argument is joined straight to the second, so it must end in a blank: "this ",
// "Library Region Item" and "its" give "Click 'Yes' to delete this Library Region Item and delete
// its associated Child Items." The wording must stay in step with DeleteCommand::AskConfirmation,
// which turns Yes and No into the two child flags.
std::string LibraryChoices(const std::string& these, const std::string& items, const std::string& their) {
  return std::string("Click 'Yes' to delete ") + these + items + " and delete " + their + " associated Child Items." +
         kLineBreak + "Click 'No' to delete " + these + items + " and change " + their +
         " associated Child Items to Local Region Items." + kLineBreak + "Click 'Cancel' to cancel the delete.";
}

// The order of the cases matters: c == n comes first, since a fully refused selection also has c >
// 0 and would be offered the deletion of 0 items. With n = 5 and c = 2, k is "3" and the text says
// that 3 can be deleted but 2 Item(s) cannot. c must not exceed n.
std::string SeveralItemsText(const ConfirmationFacts& facts, const std::string& scenario) {
  const std::string& desc = facts.component.description;
  const int n = facts.selected;
  const int c = facts.cannot;
  const std::string k = Count(n - c);
  const std::string canGo = " Items that you selected can be deleted from scenario " + scenario;
  const std::string note = ParametersNote("these " + facts.component.plural, scenario);
  if (c == n)
    return "None of the " + Count(n) + " " + (facts.libraryDelete ? "Library Region " : "") + desc + canGo + "." +
           kTwoBreaks + "Do you wish to see messages indicating why these " + Count(n) + " Items cannot be deleted?";
  if (c > 0 && facts.libraryDelete)
    return k + " of the Library Region " + desc + canGo + ", but " + Count(c) +
           " Library Region Item(s) cannot be deleted." + kTwoBreaks +
           LibraryChoices("these " + k + " ", "Library Region Items", "their");
  if (c > 0)
    return k + " of the " + desc + canGo + ", but " + Count(c) + " Item(s) cannot be deleted." + kTwoBreaks +
           "Are you sure that you wish to delete the " + k + " Item(s) that can be deleted?" + kTwoBreaks + note;
  if (facts.libraryDelete)
    return "All " + Count(n) + " Library Region " + desc + canGo + "." + kTwoBreaks +
           LibraryChoices("these ", "Library Region Items", "their");
  return "All " + Count(n) + " " + desc + canGo + "." + kTwoBreaks + "Are you sure that you wish to delete these " +
         Count(n) + " Items?" + kTwoBreaks + note;
}

std::string OneItemText(const ConfirmationFacts& facts, const std::string& scenario) {
  const std::string& desc = facts.component.description;
  const std::string named = std::string(kTwoBreaks) + "    " + TrimBlanks(facts.item) + " : " +
                            TrimBlanks(facts.description) + kTwoBreaks;
  // Ends in a blank because "from scenario" follows directly; for a trade process the whole phrase
  // drops out.
  const std::string place = facts.region.empty() ? "" : "in Region " + facts.region + " ";
  const std::string regions =
      facts.region.empty() ? ListUtils::BuildQuotedSqlList(facts.tradeRegions) + " for each of the Regions " : "";
  const std::string where = place + "from scenario " + scenario + regions + "?" + kTwoBreaks;
  if (facts.libraryDelete)
    return "Are you sure that you wish to delete Library Region " + desc + " Item" + named + where +
           LibraryChoices("this ", "Library Region Item", "its");
  return "Are you sure that you wish to delete " + desc + named + where + ParametersNote("this " + desc, scenario);
}

// "Deletion of <desc>", the item with its region, and "from scenario <scenario> is not allowed."
std::string DeletionOf(const std::string& head, const std::string& itemLine, const std::string& description,
                       const std::string& scenario) {
  // Closes with a blank line, so that the caller's sentence starts a new paragraph. No indentation
  // is added here: callers that want it put four blanks in front of itemLine.
  return "Deletion of " + head + kTwoBreaks + itemLine + " : " + TrimBlanks(description) + kTwoBreaks +
         "from scenario " + scenario + " is not allowed." + kTwoBreaks;
}

std::string ItemAndRegion(const std::string& item, const std::string& region) {
  return TrimBlanks(item) + ", " + TrimBlanks(region);
}

}  // namespace

ui::Message EditModeRefusal() {
  return DeletionInformation("You cannot delete Items unless you are in Edit mode.", "Cannot Delete Unless In Edit Mode");
}

ui::Message LibraryMixRefusal() {
  return DeletionInformation(
      "If you wish to Delete Library Region Items, please select Library Region Items only, rather than a mix of "
      "Library Region Items and non-Library Region Items.",
      "To Delete Library Region Items, select Library Region Items only");
}

ui::Message TimeSliceBaseRefusal() {
  return DeletionInformation("You cannot delete TimeSlice Items unless you are editing the BASE Scenario.",
                     "Cannot Delete TimeSlice Items unless Editing BASE Scenario");
}

ui::Message TimeSliceEditModeRefusal() {
  return DeletionInformation("You cannot delete TimeSlice Items unless you are in edit mode.",
                     "Cannot Delete Unless In Edit Mode");
}

std::optional<ui::Message> DeletionConfirmation(const ConfirmationFacts& facts) {
  const bool several = facts.selected > 1;
  // A single refused item leaves nothing to confirm; the command takes the empty result as leave
  // to go on and shows the reason as 1 of 1.
  if (!several && facts.cannot != 0) return std::nullopt;
  const std::string scenario = TrimBlanks(facts.editScenario);
  ui::Message message;
  message.text = several ? SeveralItemsText(facts, scenario) : OneItemText(facts, scenario);
  message.icon = ui::Icon::Question;
  // The third button is needed when library items will really go, because the fate of their
  // children must be chosen. With 4 library items selected and 4 refused, the text asks about
  // seeing messages, and Yes and No are enough.
  if (facts.libraryDelete && facts.cannot != facts.selected) {
    message.buttons = ui::Buttons::YesNoCancel;
    message.title = "Delete Library Items and Child Items?";
  } else {
    message.buttons = ui::Buttons::YesNo;
  }
  return message;
}

// The parameter's name and description are used for a single selection; above one the count
// replaces them, so the caller can pass the current row's values in both cases.
ui::Message OperatorParameterConfirmation(int selected, const std::string& parameter, const std::string& description) {
  std::string text = selected > 1 ? "You have selected " + Count(selected) + " Operator Parameters for Deletion."
                                  : "You have selected the following Operator Parameter for Deletion:" +
                                        std::string(kTwoBreaks) + "    " + TrimBlanks(parameter) + " : " +
                                        TrimBlanks(description);
  text += std::string(kTwoBreaks) + "Are you sure you wish to do the delete? You will not be able to undo it!";
  return ui::Message{text, "", ui::Buttons::YesNo, ui::Icon::Exclamation, 2};
}

// With total = 3, k = 2 gives "(2 of 3)" with Yes and No, where No silences the rest; k = 3 gives
// a lone OK, as no further message is due.
ui::Message CannotDeleteMessage(const std::string& reason, int k, int total) {
  const std::string title = "Cannot Delete Item  (" + Count(k) + " of " + Count(total) + ")";
  if (k < total)
    return ui::Message{reason + kTwoBreaks +
                           "Do you wish to see any more messages regarding Items that cannot be deleted?",
                       title, ui::Buttons::YesNo, ui::Icon::Exclamation};
  return ui::Message{reason, title, ui::Buttons::OK, ui::Icon::Exclamation};
}

// The names go in as given, without trimming. An empty region drops its phrase, so a trade process
// reads "Item P from Scenario A while editing Scenario B".
std::string ForeignRowReason(const std::string& item, const std::string& region, const std::string& rowScenario,
                             const std::string& editScenario) {
  return "You cannot delete Item " + item + (region.empty() ? "" : " in Region " + region) + " from Scenario " +
         rowScenario + " while editing Scenario " + editScenario + "!";
}

// The scenario in this text is the fixed _DELETED, so no edited scenario is passed.
std::string OnlineResultsReason(const std::string& componentDescription, const std::string& item,
                                const std::string& region, const std::string& description) {
  return DeletionOf(componentDescription, ItemAndRegion(item, region), description, "_DELETED") + "This " +
         componentDescription + " is needed for on-line Results.";
}

std::string CommGroupReason(const std::string& item, const std::string& region, const std::string& description,
                            const std::string& editScenario) {
  return DeletionOf("", "    " + ItemAndRegion(item, region), description, editScenario) +
         "On the CommGroup tab you can only Delete a True Commodity Group.";
}

// Names the edited scenario, unlike OnlineResultsReason and OtherScenariosDataReason, whose
// scenario is fixed.
std::string LibraryInputOutputReason(const std::string& componentDescription, const std::string& item,
                                     const std::string& region, const std::string& description,
                                     const std::string& editScenario) {
  return DeletionOf(componentDescription, "    " + ItemAndRegion(item, region), description, editScenario) +
         "This " + componentDescription + " is an Input/Output for one or more Library Technologies.";
}

// The text names BASE as the scenario deleted from, so it fits a deletion there. With a region,
// the item line carries it; without one, dataRegion is named instead: for R1 the sentence runs "is
// referenced (for region R1) in the following non-BASE scenarios:".
std::string OtherScenariosDataReason(const std::string& componentDescription, const std::string& item,
                                     const std::string& region, const std::string& description,
                                     const std::string& dataRegion, const std::vector<std::string>& scenarios) {
  const std::string itemLine = region.empty() ? TrimBlanks(item) : ItemAndRegion(item, region);
  return DeletionOf(componentDescription, itemLine, description, "BASE") + "This " + componentDescription +
         " is referenced" + (region.empty() ? " (for region " + dataRegion + ")" : "") +
         " in the following non-BASE scenarios:" + kLineBreak + "    " +
         ListUtils::BuildQuotedSqlList(scenarios, false, true);
}

}  // namespace items
