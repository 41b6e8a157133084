/*
 * Answers two questions before an item dialog opens: which dialog fits a tab, and which message
 * turns a command down. The functions build ui::Message values and hand them back; showing them is
 * left to the caller. CopyRefusal holds the real decision: it walks the facts gathered beforehand
 * in CopyFacts and returns at the first one that forbids the copy. Tabs are told apart by their
 * component letter, and the same letter can give a different answer in the TIMES family.
 */
#include "items/item_command_rules.h"

#include "regions/region_collections.h"
#include "selector/true_commodity_group.h"

namespace items {

namespace {

// Warning and Information differ in the icon alone; both give a lone OK button, so their boxes ask
// the user for no decision.
ui::Message Warning(std::string text, std::string title = {}) {
  return {std::move(text), std::move(title), ui::Buttons::OK, ui::Icon::Exclamation};
}
ui::Message Information(std::string text, std::string title = {}) {
  return {std::move(text), std::move(title), ui::Buttons::OK, ui::Icon::Information};
}

}  // namespace

// Outside the TIMES family the letter is not looked at, so "T" gives frmAddItem there and
// frmAddItemTIMES in the family. A letter without a line of its own falls through to the general
// dialog and raises no error.
ItemDialogKind ItemDialogOfTab(const std::string& component, bool timesFamily) {
  if (timesFamily) {
    if (component == "T") return ItemDialogKind::frmAddItemTIMES;
    if (component == "H") return ItemDialogKind::frmAddItemTIMESTradeProcess;
    if (component == "W") return ItemDialogKind::frmAddItemTIMESTimeSlice;
  }
  return ItemDialogKind::frmAddItem;
}

ui::Message NoRegionsMessage() {
  return Warning(
      "You cannot create a New Item when there are no Regions in the database!\n\nUse 'Edit, Region Management' to "
      "create a Region!",
      "No Regions in the database");
}

ui::Message NoSelectedRegionsMessage() {
  return Warning(
      "You cannot create a New Item when there are no selected Regions in the database!\n\nClick on the 'Regions...' "
      "button and ensure that at least one Region is selected!");
}

ui::Message NewTimeSliceNeedsBaseMessage() {
  return Warning("Creating a new TimeSlice Item is only allowed when the BASE scenario is the editable scenario!",
                 "Creating new TimeSlice only allowed when BASE scenario is editable scenario");
}

ui::Message OperatorParameterTablesMissingMessage() {
  return Warning(
      "Your current ZORVEL database does not have some of the system tables that are necessary to use Operator "
      "Parameters! Return to the Home Screen and invoke 'Add Library Region Facilities'.");
}

ui::Message GlobalTimeSliceEditMessage() {
  // CopyRefusal tests against the same constant, so the text and the check name the same region.
  const std::string global = modMultiRegion::kGlobalRegion;
  return Information("ZORVEL automatically manages TimeSlices in the " + global + " Region and Copy/Delete/Edit of " +
                         global + " Region TimeSlices is not allowed.",
                     "Copy/Delete/Edit of " + global + " Region TimeSlices not allowed");
}

ui::Message UnitDefaultsNeedBaseMessage() {
  return Warning("You can only edit Units and Unit Defaults when the BASE scenario is editable!",
                 "Not Editing BASE scenario!");
}

ui::Message NewOnTradeTabMessage() {
  return Information("Right now the [New...] button doesn't work when invoked from the BiTrade tab.");
}

ui::Message NotTrueCommodityGroupMessage(const std::string& region, const std::string& item) {
  return Information(selector::BuildNotTrueCommodityGroupMessage(region, item));
}

ui::Message MoveOnTabMessage(const std::string& componentPlural) {
  return Information("Right now the [Move...] button doesn't work in ZORVEL-TIMES when invoked from the " +
                     componentPlural + " tab.");
}

ui::Message MoveTimeSliceMessage() {
  return Warning("Moving of a TimeSlice Item is not allowed!", "Moving of TimeSlice not allowed");
}

ui::Message MoveToEditableScenarioPendingMessage() {
  return Information(
      "The Move Item(s) to Editable Scenario feature is pending.\r\n\r\nWhen it is implemented, this feature will "
      "move all selected Item(s) to the Editable Scenario.");
}

// The order of the tests decides which message wins when several apply. In the TIMES family,
// copying a global slice that is no library child while a scenario other than BASE is edited gives
// GlobalTimeSliceEditMessage, since that test stands before the BASE test. An empty result lets
// the copy go on.
std::optional<ui::Message> CopyRefusal(const CopyFacts& facts) {
  const bool tradeTab = facts.component == "H";
  const bool timeSliceTab = facts.component == "W";
  if (facts.timesFamily && tradeTab)
    return Information("Right now the [Copy...] button doesn't work in ZORVEL-TIMES when invoked from the " +
                       facts.componentPlural + " tab.");
  const bool libraryChecks = !(facts.timesFamily && tradeTab);
  if (libraryChecks && facts.libraryChild)
    return Information(facts.item + " is a Child Item, and Copying of a Child Item is not allowed.",
                       "Copying of Child Item not allowed");
  if (facts.timesFamily) {
    if (timeSliceTab && facts.region == modMultiRegion::kGlobalRegion) return GlobalTimeSliceEditMessage();
    if (facts.component == "D" && !facts.trueCommodityGroup)
      return NotTrueCommodityGroupMessage(facts.region, facts.item);
  }
  // Child items were caught further up with their own text, so this is left with items that share
  // a library item's name without being marked as children.
  if (libraryChecks && facts.libraryNamesake)
    return Information(
        "Copying of a Library Item is not allowed, because a Child Item in a Local Region must have the same name as "
        "its Parent Item in the Library Region!");
  if (timeSliceTab && facts.editScenario != "BASE")
    return Information("Copying of a TimeSlice Item is only allowed when the BASE scenario is the editable scenario!",
                       "Copying TimeSlice only allowed when BASE scenario is editable scenario");
  // Reached with BASE as the edited scenario, since the test above has returned for time slices in
  // any other.
  if (!facts.timesFamily && timeSliceTab && facts.seasonTimeOfDay)
    return Information("Copying of a Season-Time of Day TimeSlice Item is not allowed!",
                       "Copying of Season-Time of Day TimeSlice not allowed");
  return std::nullopt;
}

}  // namespace items
