/*
 * Decides whether the values read from the dialog may be saved, and talks to the user when they
 * may not or when other scenarios are affected. The two name checks refuse outright and put the
 * focus on the box to correct; the two confirmations ask, and on a refusal may put the initial
 * values back. They share one TradeChecks bundle of references, so a restore acts directly on the
 * dialog's own view, units, sets and state. They compare the current with the initial values of
 * the state, which must both have been read before the first check.
 */
#include "itemdialogs/trade/trade_process_checks.h"

#include <optional>

#include "core/item_dialog_mode.h"
#include "core/text_helpers.h"
#include "database/component_lookups.h"
#include "itemdialogs/item_lookups.h"
#include "itemdialogs/item_name_checks.h"
#include "platform/prompt/prompt.h"

namespace trade {

namespace {

constexpr const char* kParagraph = "\r\n\r\n";

// The input box that gets the focus after a refusal.
enum class Box { Name, Description };

void Focus(TradeDialogView& view, Box box) {
  if (box == Box::Name)
    view.FocusNameBox();
  else
    view.FocusDescriptionBox();
}

// The first item that the query finds, by region and then item.
struct FoundItem {
  std::string region;
  std::string item;
  std::string component;
};

// The condition becomes part of the SQL text, so it must be a fixed text of the code with exactly
// one question mark; the user's value goes in as that parameter. The ordering makes the reported
// item the same each time when several match.
std::optional<FoundItem> FirstItem(dao::Database& db, const std::string& condition, const std::string& value) {
  dao::Reader row = db.OpenReader(
      "SELECT Region, Item, Component FROM tblITEMS WHERE " + condition + " ORDER BY Region, Item", {dao::Value(value)});
  // No row means that the name or description is free as far as this condition goes.
  if (!row.Next()) return std::nullopt;
  return FoundItem{row.Get(0).TextOr(), row.Get(1).TextOr(), row.Get(2).TextOr()};
}

// Trimmed because the text is set into the middle of message sentences.
std::string DescriptionOf(const database::OpenModel& model, const std::string& component) {
  return modUtilities::TrimBlanks(basGlob::GetComponentDescription(model, component));
}

// The uniqueness check's message, its closing sentence after a blank line; the box gets the focus.
bool Refuse(TradeChecks& checks, const std::string& message, const std::string& closing, Box box) {
  // The result is false in every case, so that a check can show its message and stop in one return
  // statement.
  checks.prompt.Say(message + kParagraph + closing, ui::Buttons::OK, ui::Icon::Information);
  Focus(checks.view, box);
  return false;
}

// New and Copy count even when the text equals the initial one. In Edit, "pipe1" changed to
// "PIPE1" is not new, so the search for other trade processes does not run into the process's own
// stored name; "pipe1" changed to "pipe2" is new. Any other mode gives false and skips the
// searches.
bool CountsAsNew(std::int32_t mode, const std::string& current, const std::string& initial) {
  if (mode == core::kNewItem || mode == core::kCopyItem) return true;
  return mode == core::kEditItem && modUtilities::UpperCase(current) != modUtilities::UpperCase(initial);
}

// Only the view and the units are put back. The current values in the state stay as the last OK
// read them, and the next OK reads them afresh.
void RestoreNameDescriptionAndUnits(TradeChecks& checks) {
  checks.view.ShowNameAndDescription(checks.state.msIniItem, checks.state.msIniDescription);
  checks.units.RestoreInitialUnits(checks.db);
  checks.view.FocusNameBox();
}

// Cancel of a confirmation: the user may have the initial name, description and units back.
void OfferRestore(TradeChecks& checks) {
  // Answering No keeps what the user typed; the OK is stopped either way, because the callers give
  // false after this.
  if (checks.prompt.Say("Restore initial Name, Description and Units?", ui::Buttons::YesNo, ui::Icon::Question) ==
      ui::Answer::Yes)
    RestoreNameDescriptionAndUnits(checks);
}

}  // namespace

bool CheckTradeProcessNameLength(ui::Prompt& prompt, const std::string& name, int width, TradeDialogView& view) {
  // With a width of 32 the name may have 30 characters, as 30 plus the two of "-G" make 32. The
  // size is cast to int so that a width below 2 compares as a negative number and not as a huge
  // unsigned one.
  if (static_cast<int>(name.size()) <= width - 2) return true;
  prompt.Say(processes::ProcessNameTooLongText(width), ui::Buttons::OK, ui::Icon::Information,
             "TIMES Trade Process Name too long");
  view.FocusNameBox();
  return false;
}

bool CheckNameAndDescriptionFree(TradeChecks& checks) {
  const TradeDialogState& state = checks.state;
  const std::string& name = state.msCurItem;
  const std::string& description = state.msCurDescription;
  // Name and description are judged separately: an edit that changes only the description runs
  // only the description searches.
  const bool newName = CountsAsNew(state.menmMode, name, state.msIniItem);
  const bool newDescription = CountsAsNew(state.menmMode, description, state.msIniDescription);
  const std::string process = DescriptionOf(checks.model, "T");
  // Items of other components are searched before other trade processes, since the two cases have
  // different messages: this one names the region and the kind of item.
  if (newName)
    if (const auto found = FirstItem(checks.db, "(Item = ?) AND (Component <> 'T')", name))
      return Refuse(checks,
                    "The Name " + name + " is already being used in region " + found->region + " as a " +
                        DescriptionOf(checks.model, found->component) + " Name.",
                    "Please specify a different Name.", Box::Name);
  if (newDescription)
    if (const auto found = FirstItem(checks.db, "(Description = ?) AND (Component <> 'T')", description))
      return Refuse(checks,
                    "The Description '" + description + "' is already being used in region " + found->region +
                        " as a Description for " + DescriptionOf(checks.model, found->component) + " " + found->item +
                        ".",
                    "Please specify a different Description.", Box::Description);
  // Only the existence of a match counts here, so the item found is not kept and the message names
  // no region.
  if (newName && FirstItem(checks.db, "(Item = ?) AND (Component = 'T')", name))
    return Refuse(checks, "The Name " + name + " is already being used as a " + process + " Name.",
                  "Please specify a different Name.", Box::Name);
  if (newDescription)
    if (const auto found = FirstItem(checks.db, "(Description = ?) AND (Component = 'T')", description))
      return Refuse(checks,
                    "The Description '" + description + "' is already being used as a Description for " + process +
                        " " + found->item + ".",
                    "Please specify a different Description.", Box::Description);
  // The group name is derived from the process name: for "GASLINK" the search is for "GASLINK-G".
  // A match of component D does not stop the OK, any other does. It runs last, when the name
  // itself is known to be free.
  if (newName)
    if (const auto found = FirstItem(checks.db, "(Item = ?) AND (Component <> 'D')", name + "-G"))
      return Refuse(checks,
                    std::string("The Trade Process Name must be such that '-G' can be appended to form a Commodity "
                                "Group Name that is not already being used.") +
                        kParagraph + "However the Name " + name + "-G is already being used in region " +
                        found->region + " as a " + DescriptionOf(checks.model, found->component) + " Name.",
                    "Please specify a different Trade Process Name.", Box::Name);
  return true;
}

bool ConfirmNameDescriptionUnitsChanges(TradeChecks& checks) {
  const TradeDialogState& state = checks.state;
  if (state.menmMode != core::kEditItem) return true;
  const std::string& editScenario = checks.editScenario;
  // Searched by the initial name, because the stored rows still carry it while a new name is only
  // in the dialog.
  const processes::OtherScenarios others = processes::GetOtherScenariosOfItem(checks.db, editScenario, state.msIniItem);
  if (others.names.empty()) return true;
  // This comparison is exact, unlike the one in CountsAsNew: a change of letter case alone needs
  // no new uniqueness check but does need the user's confirmation here.
  if (state.msCurItem == state.msIniItem && state.msCurDescription == state.msIniDescription &&
      !checks.units.AreUnitsChanged())
    return true;
  const std::string item = checks.componentDescription + " " + state.msIniItem;
  // Three cases follow, and their order matters. Editing BASE asks first; editing another scenario
  // while BASE holds the process is refused; what remains involves non-BASE scenarios only and
  // asks again.
  if (editScenario == "BASE") {
    if (checks.prompt.Say(item + " is fully defined in both the BASE and in non-BASE scenario(s) " + others.Text() +
                              ".  " +
                              "Changes to its Name/Description/Units in the BASE scenario will flow through to "
                              "these non-BASE scenario(s), and to any results involving " +
                              item + " ! " + "Are you sure that you want to make these changes?",
                          ui::Buttons::OKCancel, ui::Icon::Exclamation, {}, 2) == ui::Answer::OK)
      return true;
    OfferRestore(checks);
    return false;
  }
  // There is no choice here: the initial values come back without a question, and the OK stops.
  if (others.inBase) {
    checks.prompt.Say(item + " is also fully defined in the BASE scenario.  " +
                          "Changes to its Name/Description/Units in non-BASE scenario " + editScenario +
                          " are not allowed!  " + "Initial Name, Description and Units will be restored.",
                      ui::Buttons::OK, ui::Icon::Exclamation);
    RestoreNameDescriptionAndUnits(checks);
    return false;
  }
  if (checks.prompt.Say(item + " is fully defined in other non-BASE scenario(s) " + others.Text() + ".  " +
                            "Changes to its Name/Description/Units in scenario " + editScenario +
                            " will flow through to these non-BASE scenario(s)!  " +
                            "Are you sure that you want to make these changes?",
                        ui::Buttons::OKCancel, ui::Icon::Exclamation, {}, 2) == ui::Answer::OK)
    return true;
  OfferRestore(checks);
  return false;
}

bool ConfirmSetMembershipChanges(TradeChecks& checks) {
  TradeDialogState& state = checks.state;
  const bool mayChange =
      state.menmMode == core::kEditItem || state.menmMode == core::kMoveItem || state.menmMode == core::kCopyItem;
  // Both flags are whole membership masks, so one differing bit is enough to ask. In the other
  // modes, or with equal masks, the OK goes on without a question.
  if (!mayChange || state.mlCurGroupFlags == state.mlIniGroupFlags) return true;
  const std::string& editScenario = checks.editScenario;
  const processes::OtherScenarios others = processes::GetOtherScenariosOfItem(checks.db, editScenario, state.msCurItem);
  ui::Answer answer;
  if (!others.names.empty()) {
    const std::string list = others.Text();
    // The extra sentence is left out when BASE is the sole other scenario, as the list then says
    // it already. With BASE and one more scenario in the list it is added; when BASE itself is
    // being edited it is not.
    const bool baseNote = editScenario != "BASE" && others.inBase && list != "'BASE'";
    answer = checks.prompt.Say(checks.componentDescription + " " + state.msCurItem +
                                   " is also fully defined in other scenario(s) " + list + ". " +
                                   (baseNote ? "Note that one of these other scenario(s) is the BASE scenario. " : "") +
                                   "Changes to its Set Memberships/Units will flow through to the other scenario(s)." +
                                   kParagraph + "Are you sure that you want to make these changes?",
                               ui::Buttons::OKCancel, ui::Icon::Question, {}, 2);
  } else {
    answer = checks.prompt.Say("Confirm change of SET memberships?", ui::Buttons::OKCancel, ui::Icon::Question);
  }
  if (answer == ui::Answer::OK) return true;
  // A second question, asked only after the user declined. No leaves the changed memberships in
  // the dialog, and the OK stops in both cases.
  if (checks.prompt.Say("Restore initial SET memberships?", ui::Buttons::YesNo, ui::Icon::Question) ==
      ui::Answer::Yes) {
    // The state gets the full initial mask, while the set model gets it passed through
    // MaskComponentFlags. Both must go back together, or the state and the set tree would
    // disagree.
    state.mlCurGroupFlags = state.mlIniGroupFlags;
    checks.sets.RestoreGroupFlags(checks.sets.MaskComponentFlags(state.mlIniGroupFlags));
    checks.units.RestoreInitialUnits(checks.db);
  }
  return false;
}

}  // namespace trade
