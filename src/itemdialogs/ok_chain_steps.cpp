/*
 * Checks a dialog's entries step by step for its OK chain, each test answering true to go on and
 * false to stop. Name and description are read from the view and compared with the initial values
 * in the item model, while the set flags come from the memberships object. A step may change the
 * boxes or move the focus before it refuses, so a chain has to return at the first false.
 */
#include "itemdialogs/ok_chain_steps.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "core/error_text.h"
#include "core/text_helpers.h"
#include "database/component_lookups.h"
#include "itemdialogs/item_name_checks.h"
#include "platform/dao/nocase.h"

namespace processes {

OkChainSteps::OkChainSteps(ui::Prompt& prompt, const database::OpenModel& model, std::string editScenario,
                           ItemDialogModel& item, SetMemberships& sets, ItemDialogView& view, OkChainWording wording)
    : prompt_(prompt),
      model_(model),
      db_(database::DatabaseOf(model)),
      editScenario_(std::move(editScenario)),
      view_(view),
      item_(item),
      sets_(sets),
      wording_(std::move(wording)) {}

// The flag is cleared first so that a true left by an earlier run cannot close the dialog. An
// exception gives false even when the chain had already set close_; only types derived from
// std::exception are caught here.
bool OkChainSteps::RunChain(const std::function<void()>& chain) {
  close_ = false;
  try {
    chain();
  } catch (const std::exception& error) {
    core::ShowWarning(prompt_, core::UnexpectedErrorText(wording_.form + "::cmdOK_Click", error));
    return false;
  }
  return close_;
}

bool OkChainSteps::InMode(std::initializer_list<int> modes) const {
  return std::find(modes.begin(), modes.end(), item_.m_nMode) != modes.end();
}

ui::Answer OkChainSteps::Ask(const std::string& text, ui::Buttons buttons, ui::Icon icon, int defaultButton,
                             const std::string& title) {
  return prompt_.Say(text, buttons, icon, title, defaultButton);
}

bool OkChainSteps::StopAt(OkControl focus) {
  view_.FocusControl(focus);
  return false;
}

// The trimmed texts go back into the boxes because the later tests read them there, where a stray
// blank would count as a change.
void OkChainSteps::TrimNameAndDescription() {
  view_.SetNameText(modUtilities::TrimBlanks(view_.NameText()));
  view_.SetDescriptionText(modUtilities::TrimBlanks(view_.DescriptionText()));
}

void OkChainSteps::RestoreNameDescriptionAndUnits() {
  ShowSetsAndUnitsTab();
  view_.SetNameText(item_.OldItem());
  view_.SetDescriptionText(item_.m_sDescription);
  RestoreInitialUnits();
  view_.FocusControl(OkControl::txtName);
}

bool OkChainSteps::CheckNameAndDescriptionChanges() {
  const std::string name = view_.NameText();
  const std::string description = view_.DescriptionText();
  const std::string& oldItem = item_.OldItem();
  const std::string& desc = item_.ComponentDescription();
  bool nameTest = false;
  bool descriptionTest = false;
  switch (item_.m_nMode) {
    case items::kNewItem: nameTest = descriptionTest = true; break;
    case items::kEditItem: {
      const OtherScenarios others = GetOtherScenariosOfItem(db_, editScenario_, oldItem, item_.OldRegion());
      if (!others.names.empty() && (name != oldItem || description != item_.m_sDescription || UnitsChanged()) &&
          !ConfirmEditReachingOtherScenarios(prompt_, others, BaseEditQuestion(others), desc, oldItem, editScenario_,
                                             [this] { RestoreNameDescriptionAndUnits(); }))
        return false;
      // The check above compares exactly, these two ignore letter case: changing "Coal" to "COAL"
      // is confirmed when other scenarios hold the item, but skips NameTest, which makes no
      // exception for the item itself.
      nameTest = !dao::EqualsNoCase(name, oldItem);
      descriptionTest = !dao::EqualsNoCase(description, item_.m_sDescription);
      break;
    }
    case items::kCopyItem:
    case items::kMoveItem:
      // The origin already bears this name in the region, so NameTest would refuse it; this branch
      // therefore returns without either test.
      if (!dao::EqualsNoCase(item_.OldScenario(), editScenario_) && name == oldItem) {
        if (item_.m_nMode == items::kCopyItem && dao::EqualsNoCase(item_.OldScenario(), "BASE") &&
            !item_.m_bCopyDeclarationOnly &&
            Ask(RedundantCopyQuestion(desc), ui::Buttons::OKCancel, ui::Icon::Exclamation, 2) != ui::Answer::OK)
          return false;
        if (description == item_.m_sDescription) return true;
        // OK overwrites the typed description with the origin's, while a refusal keeps the typed
        // text and leads back to its box.
        if (Ask(KeepOriginDescriptionQuestion(), ui::Buttons::OKCancel, ui::Icon::Question) != ui::Answer::OK) {
          ShowSetsAndUnitsTab();
          return StopAt(OkControl::txtDescription);
        }
        view_.SetDescriptionText(item_.m_sDescription);
        return true;
      }
      nameTest = descriptionTest = true;
      break;
    default: return true;
  }
  // A name in use ends the chain before the description question is asked.
  return (!nameTest || NameTest(name)) && (!descriptionTest || DescriptionTest(description));
}

bool OkChainSteps::NameTest(const std::string& name) {
  const std::string& region = item_.OldRegion();
  const std::optional<NameHolder> holder = NameHolderInRegion(db_, name, region);
  if (!holder) return true;
  const std::string D = basGlob::GetComponentDescription(model_, holder->component);
  core::ShowWarning(prompt_, "This Name is already being used " + wording_.nameUsedAs + D + " name in Region " +
                                 region + " in Scenario(s) " + holder->scenarios +
                                 "!  Either enter another Name, or Copy/Move this " + D +
                                 " from one of these Scenarios.");
  ShowSetsAndUnitsTab();
  return StopAt(OkControl::txtName);
}

// Unlike a name in use, a shared description is the user's choice: Yes goes back to the
// description box, any other answer lets it stand. The old name is passed so that the item's own
// description does not count.
bool OkChainSteps::DescriptionTest(const std::string& description) {
  const std::string& region = item_.OldRegion();
  const std::optional<std::string> other =
      DescriptionHolderInRegion(db_, item_.Component(), description, region, item_.OldItem());
  if (!other || Ask(DescriptionInUseQuestion(item_.ComponentDescription(), *other, region), ui::Buttons::YesNo,
                    ui::Icon::Question) != ui::Answer::Yes)
    return true;
  ShowSetsAndUnitsTab();
  return StopAt(OkControl::txtDescription);
}

// Nothing is asked while the flags equal the initial ones. A refusal returns false whether or not
// the initial memberships are put back, so the chain stops either way.
bool OkChainSteps::ConfirmSetMembershipChange(const std::string& item) {
  if (!InMode({items::kEditItem, items::kCopyItem, items::kMoveItem}) ||
      sets_.GroupFlags() == item_.m_lIniGroupFlags)
    return true;
  ShowSetsAndUnitsTab();
  const OtherScenarios others = GetOtherScenariosOfItem(db_, editScenario_, item, item_.OldRegion());
  // Cancel is the default button when other scenarios hold the item; otherwise OK is.
  const ui::Answer answer =
      others.names.empty()
          ? Ask("Confirm change of SET memberships?", ui::Buttons::OKCancel, ui::Icon::Question)
          : Ask(MembershipChangeQuestion(item_.ComponentDescription(), item, item_.OldRegion(), others, editScenario_),
                ui::Buttons::OKCancel, ui::Icon::Question, 2);
  if (answer == ui::Answer::OK) return true;
  if (Ask("Restore initial SET memberships?", ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes) {
    sets_.RestoreGroupFlags(item_.m_lIniGroupFlags);
    RestoreInitialUnits();
  }
  return false;
}

}  // namespace processes
