/*
 * Checks the wording, title, buttons and icon of the message boxes shown around deleting items,
 * and the arithmetic that picks the list entry to select afterwards. The confirmation cases start
 * from plain facts built by two small helpers and pass through one function that returns an
 * optional message. The other boxes come from functions that return a finished message directly.
 * Texts are compared whole, so a changed space or line break fails a case. The tests need no
 * database or window and share no state, and list positions are counted from 1 with 0 for no
 * entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/deletion_reposition.h"
#include "items/item_deletion_texts.h"

namespace {

using items::ConfirmationFacts;

// The middle part that two library confirmations have in common. It opens with a space and ends
// with one because both callers glue text to each side: the mixed case puts "these 2" before it
// and "2 Library Region Items" after it, while the case where all can go uses no number in either
// place.
constexpr const char* kLibraryChoicesThese =
    " Library Region Items and delete their associated Child Items.\r\nClick 'No' to delete these ";

// Fills in the facts for a selection of several items and leaves the single-item fields (item,
// description, region) at their defaults. The number that can be deleted is not passed; the texts
// derive it, so selected 5 and cannot 2 must read "3 of the Commodity Items".
ConfirmationFacts Several(int selected, int cannot, bool library, const std::string& scenario = "S1") {
  ConfirmationFacts facts;
  facts.component = {"Commodity", "Commodities"};
  facts.editScenario = scenario;
  facts.selected = selected;
  facts.cannot = cannot;
  facts.libraryDelete = library;
  return facts;
}

// Fills in the facts for a selection of exactly one item. The spaces around "PP1 " and " Power
// plant " are deliberate: the expected text holds "PP1 : Power plant", so the cases also show that
// item and description are trimmed. The library flag picks the scenario as well, BASE for a
// library item and S1 otherwise.
ConfirmationFacts One(const std::string& region, bool library, std::vector<std::string> tradeRegions = {}) {
  ConfirmationFacts facts;
  facts.component = {"Process", "Processes"};
  facts.editScenario = library ? "BASE" : "S1";
  facts.selected = 1;
  facts.libraryDelete = library;
  facts.item = "PP1 ";
  facts.description = " Power plant ";
  facts.region = region;
  facts.tradeRegions = std::move(tradeRegions);
  return facts;
}

// Covers the three outcomes for a selection of several items (none, some or all can go), with and
// without library items, and then the single item. Library deletions offer three buttons because
// Yes and No both delete and differ in what becomes of the child items, which leaves Cancel as the
// way out. When no library item can go there is nothing to choose, so that box keeps Yes and No
// and has no title.
TEST(ItemDeletionTexts, TheOneConfirmationSaysHowManyCanGo) {
  const std::string libraryTitle = "Delete Library Items and Child Items?";
  struct Case {
    const char* name;
    ConfirmationFacts facts;
    std::string text;
    ui::Buttons buttons;
    std::string title;
  };
  const Case cases[] = {
      {"none can go", Several(3, 3, false),
       "None of the 3 Commodity Items that you selected can be deleted from scenario S1.\r\n\r\n"
       "Do you wish to see messages indicating why these 3 Items cannot be deleted?",
       ui::Buttons::YesNo, ""},
      {"no library parent can go: still two buttons", Several(2, 2, true, "BASE"),
       "None of the 2 Library Region Commodity Items that you selected can be deleted from scenario BASE.\r\n\r\n"
       "Do you wish to see messages indicating why these 2 Items cannot be deleted?",
       ui::Buttons::YesNo, ""},
      {"some library parents can go", Several(3, 1, true, "BASE"),
       "2 of the Library Region Commodity Items that you selected can be deleted from scenario BASE, but 1 Library "
       "Region Item(s) cannot be deleted.\r\n\r\nClick 'Yes' to delete these 2" +
           std::string(kLibraryChoicesThese) +
           "2 Library Region Items and change their associated Child Items to Local Region Items.\r\n"
           "Click 'Cancel' to cancel the delete.",
       ui::Buttons::YesNoCancel, libraryTitle},
      {"some can go", Several(5, 2, false),
       "3 of the Commodity Items that you selected can be deleted from scenario S1, but 2 Item(s) cannot be "
       "deleted.\r\n\r\nAre you sure that you wish to delete the 3 Item(s) that can be deleted?\r\n\r\n"
       "(Note that all parameters involving these Commodities will also be deleted from scenario S1.)",
       ui::Buttons::YesNo, ""},
      {"every library parent can go", Several(2, 0, true, "BASE"),
       "All 2 Library Region Commodity Items that you selected can be deleted from scenario BASE.\r\n\r\n"
       "Click 'Yes' to delete these" +
           std::string(kLibraryChoicesThese) +
           "Library Region Items and change their associated Child Items to Local Region Items.\r\n"
           "Click 'Cancel' to cancel the delete.",
       ui::Buttons::YesNoCancel, libraryTitle},
      {"all can go", Several(4, 0, false),
       "All 4 Commodity Items that you selected can be deleted from scenario S1.\r\n\r\n"
       "Are you sure that you wish to delete these 4 Items?\r\n\r\n"
       "(Note that all parameters involving these Commodities will also be deleted from scenario S1.)",
       ui::Buttons::YesNo, ""},
      {"one item", One("REGION1", false),
       "Are you sure that you wish to delete Process\r\n\r\n    PP1 : Power plant\r\n\r\n"
       "in Region REGION1 from scenario S1?\r\n\r\n"
       "(Note that all parameters involving this Process will also be deleted from scenario S1.)",
       ui::Buttons::YesNo, ""},
      {"one trade process", One("", false, {"REGION1", "REGION2"}),
       "Are you sure that you wish to delete Process\r\n\r\n    PP1 : Power plant\r\n\r\n"
       "from scenario S1'REGION1','REGION2' for each of the Regions ?\r\n\r\n"
       "(Note that all parameters involving this Process will also be deleted from scenario S1.)",
       ui::Buttons::YesNo, ""},
      {"one library parent", One("_LIBRARY", true),
       "Are you sure that you wish to delete Library Region Process Item\r\n\r\n    PP1 : Power plant\r\n\r\n"
       "in Region _LIBRARY from scenario BASE?\r\n\r\n"
       "Click 'Yes' to delete this Library Region Item and delete its associated Child Items.\r\n"
       "Click 'No' to delete this Library Region Item and change its associated Child Items to Local Region "
       "Items.\r\nClick 'Cancel' to cancel the delete.",
       ui::Buttons::YesNoCancel, libraryTitle},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const std::optional<ui::Message> message = items::DeletionConfirmation(each.facts);
    // The assertion must come before the uses below, since they dereference the optional; a
    // missing message then ends the test instead of reading an empty value.
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text, each.text);
    EXPECT_EQ(message->buttons, each.buttons);
    EXPECT_EQ(message->icon, ui::Icon::Question);
    EXPECT_EQ(message->title, each.title);
  }

  // A single selected item that cannot be deleted yields no confirmation at all, unlike several
  // undeletable items, which yield the "None of the" question.
  ConfirmationFacts undeletable = One("REGION1", false);
  undeletable.cannot = 1;
  EXPECT_FALSE(items::DeletionConfirmation(undeletable)) << "its reason shows instead";
}

// These boxes depend on at most a few arguments, so a case holds the finished message next to its
// expected parts. In the reason boxes the position decides the buttons: message 1 of 2 asks
// whether to go on and offers Yes and No, while 2 of 2 has nothing to follow, so the question is
// dropped and OK remains. The operator parameter question names the item for a count of 1 and
// gives just the number for 3.
TEST(ItemDeletionTexts, RefusalsReasonBoxesAndTheOperatorParameterQuestion) {
  struct Case {
    ui::Message message;
    std::string text;
    std::string title;
    ui::Buttons buttons;
    ui::Icon icon;
  };
  const Case cases[] = {
      {items::EditModeRefusal(), "You cannot delete Items unless you are in Edit mode.",
       "Cannot Delete Unless In Edit Mode", ui::Buttons::OK, ui::Icon::Information},
      {items::LibraryMixRefusal(),
       "If you wish to Delete Library Region Items, please select Library Region Items only, rather than a mix of "
       "Library Region Items and non-Library Region Items.",
       "To Delete Library Region Items, select Library Region Items only", ui::Buttons::OK, ui::Icon::Information},
      {items::TimeSliceBaseRefusal(), "You cannot delete TimeSlice Items unless you are editing the BASE Scenario.",
       "Cannot Delete TimeSlice Items unless Editing BASE Scenario", ui::Buttons::OK, ui::Icon::Information},
      {items::CannotDeleteMessage("Reason.", 1, 2),
       "Reason.\r\n\r\nDo you wish to see any more messages regarding Items that cannot be deleted?",
       "Cannot Delete Item  (1 of 2)", ui::Buttons::YesNo, ui::Icon::Exclamation},
      {items::CannotDeleteMessage("Reason.", 2, 2), "Reason.", "Cannot Delete Item  (2 of 2)", ui::Buttons::OK,
       ui::Icon::Exclamation},
      {items::OperatorParameterConfirmation(1, "OP1 ", " Operator one "),
       "You have selected the following Operator Parameter for Deletion:\r\n\r\n    OP1 : Operator one\r\n\r\n"
       "Are you sure you wish to do the delete? You will not be able to undo it!",
       "", ui::Buttons::YesNo, ui::Icon::Exclamation},
      {items::OperatorParameterConfirmation(3, "OP1", "Operator one"),
       "You have selected 3 Operator Parameters for Deletion.\r\n\r\n"
       "Are you sure you wish to do the delete? You will not be able to undo it!",
       "", ui::Buttons::YesNo, ui::Icon::Exclamation},
  };
  for (const Case& each : cases) {
    // The title alone would not identify a case, because both operator parameter questions have an
    // empty one. Their first 30 characters already differ, and substr accepts a text shorter than
    // that, such as "Reason.".
    SCOPED_TRACE(each.title + " " + each.text.substr(0, 30));
    EXPECT_EQ(each.message.text, each.text);
    EXPECT_EQ(each.message.title, each.title);
    EXPECT_EQ(each.message.buttons, each.buttons);
    EXPECT_EQ(each.message.icon, each.icon);
  }
  // Buttons count from 1, so 2 is the second of Yes and No. An accidental Enter must not start a
  // deletion that cannot be undone.
  EXPECT_EQ(items::OperatorParameterConfirmation(1, "OP1", "").defaultButton, 2) << "No is the default";
}

// Runs both position rules on the same list and start, so their differences show side by side. A
// start of 0 stands for no current entry, and both rules then search from the top of the list.
TEST(ItemDeletionTexts, WhereTheSelectionGoesAfterADeletion) {
  struct Case {
    const char* name;
    std::vector<bool> selected;
    int start;
    // Looks forward from the start first and turns backward when nothing is found there. With
    // entries 2, 3 and 5 selected and start 2, entry 3 is skipped and 4 is the answer; with 2, 3
    // and 4 selected the forward search fails and the backward one gives 1. If no entry is
    // unselected the result is 0.
    int nearestUnselected;  // rule R
    // Ignores the selection and needs just the count and the start: the following entry if there
    // is one, otherwise the preceding one. For 5 entries and start 2 that is 3, for 3 entries and
    // start 3 it is 2, and for a single entry it is 0.
    int next;               // rule S
  };
  const Case cases[] = {
      {"the next unselected entry forward", {false, true, true, false, true}, 2, 4, 3},
      {"backward when none follows", {false, true, true, true}, 2, 1, 3},
      {"the last entry: backward only", {false, false, true}, 3, 2, 2},
      {"the only entry", {true}, 1, 0, 0},
      {"everything selected", {true, true, true}, 1, 0, 2},
      {"no current entry", {true, false}, 0, 2, 1},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(items::NearestUnselectedEntry(each.selected, each.start), each.nearestUnselected);
    EXPECT_EQ(items::NextEntry(static_cast<int>(each.selected.size()), each.start), each.next);
  }
}

// The search in one direction leaves out the start entry itself. Going forward from entry 3 of
// three unselected entries gives 0, not 3, and going backward from entry 4 passes the selected 3
// and 2 and stops at 1. It does not turn round at the end of the list, and an empty list gives 0
// even with start 1.
TEST(ItemDeletionTexts, NearestUnselectedEntryInOneDirection) {
  struct Case {
    const char* name;
    std::vector<bool> selected;
    int start;
    bool forward;
    int expected;
  };
  const Case cases[] = {
      {"forward from the last entry", {false, false, false}, 3, true, 0},
      {"backward from entry 1", {false, false, false}, 1, false, 0},
      {"everything selected, forward", {true, true, true}, 1, true, 0},
      {"everything selected, backward", {true, true, true}, 3, false, 0},
      {"forward over selected entries", {false, false, true, true, false}, 2, true, 5},
      {"backward over selected entries", {false, true, true, false}, 4, false, 1},
      {"an empty list", {}, 1, true, 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(items::FindNearestUnselectedListItem(each.selected, each.start, each.forward), each.expected);
  }
}

}  // namespace
