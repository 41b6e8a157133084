/*
 * Carries an item dialog's state from its opening arguments to the result handed back.
 * KeepArguments has to run first, since it clears the last showing's results, stores the arguments
 * and reads the item's flags and comment. In a Copy or Move, ReadOrigin then replaces the
 * description, flags and comment with those of the chosen origin, or ForgetOrigin empties them.
 * CommonResult finally packs the members together with values the dialog supplies.
 */
#include "itemdialogs/item_dialog_model.h"

#include "core/text_helpers.h"
#include "database/component_lookups.h"
#include "database/item_lookups.h"
#include "itemdialogs/item_lookups.h"
#include "itemdialogs/item_result.h"

namespace processes {

void ItemDialogModel::cboRegion_Click(const std::string& region) {
  // In the other modes oldRegion_ stays the origin's region, which ReadOrigin queries and
  // CommonResult reports.
  if (IsNew()) oldRegion_ = region;
}

std::string ItemDialogModel::CapacityValueScenario() const {
  return m_nMode == items::kCopyItem || m_nMode == items::kMoveItem ? oldScenario_ : std::string();
}

void ItemDialogModel::SetCopyOrMove(bool move) {
  m_nMode = move ? items::kMoveItem : items::kCopyItem;
  copyWord_ = move ? "Move" : "Copy";
}

void ItemDialogModel::KeepArguments(const database::OpenModel& model, const std::string& sComponent,
                                    const std::string& sOldItem, const std::string& sOldRegion,
                                    const std::string& sOldScenario, std::int32_t nMode, std::int32_t lGroupFlag) {
  // A close box after an earlier success must not hand the caller its results again.
  m_sDescription.clear();
  m_bAdded = false;
  m_sOldScenario.clear();
  m_sOldItem.clear();
  m_sAddedItem.clear();
  m_sAddedItemDesc.clear();
  m_sAddedRegion.clear();
  m_bCopyDeclarationOnly = false;

  // The clearing above comes before the look-ups below, which may raise, so a failed opening
  // leaves no added item from an earlier showing.
  component_ = sComponent;
  oldItem_ = sOldItem;
  oldRegion_ = sOldRegion;
  oldScenario_ = sOldScenario;
  m_nMode = nMode;
  originGroupFlags_ = lGroupFlag;
  copyWord_ = nMode == items::kMoveItem ? "Move" : "Copy";
  componentDescription_ = modUtilities::TrimBlanks(basGlob::GetComponentDescription(model, component_));

  const FlagsAndComment found = ReadFlagsAndComment(database::DatabaseOf(model), sOldScenario, sOldItem, sOldRegion);
  m_lIniGroupFlags = found.groupFlags;
  initialComment_ = found.comment;
}

void ItemDialogModel::ForgetOrigin(SetMemberships& sets) {
  m_sDescription.clear();
  initialComment_.clear();
  // The initial flags and the tree's current flags go to 0 together, so that they agree while no
  // origin is chosen.
  m_lIniGroupFlags = 0;
  sets.SetCurrentGroupFlags(0);
  sets.ClearSetList();
  sets.SelectRootSetNodeIfLeaf();
}

void ItemDialogModel::ReadOrigin(ui::Prompt& prompt, dao::Database& db, const std::string& form,
                                 SetMemberships& sets) {
  m_sDescription = ListUtils::GetItemDescription(db, oldItem_, oldRegion_);
  // A failed comment look-up only warns and leaves an empty comment, and the flags are still read
  // afterwards. In KeepArguments a failure of the comment query raises instead.
  initialComment_ = GetComment(prompt, db, form, oldScenario_, oldItem_, oldRegion_);
  m_lIniGroupFlags = ListUtils::GetItemGroupFlags(db, oldScenario_, oldItem_, oldRegion_);
  sets.ShowItemFlags(m_lIniGroupFlags);
}

items::ItemDialogResult ItemDialogModel::CommonResult(std::int32_t groupFlags, const std::string& capUnitValue,
                                                      const std::string& iniCapUnitValue) const {
  // KeepArguments merely empties m_sOldScenario, m_sOldItem and the m_sAdded members, so the
  // dialog must have filled them before this call.
  items::ItemDialogResult result = ItemResult(
      {m_sOldScenario, m_sOldItem, m_sDescription, m_lIniGroupFlags, iniCapUnitValue},
      {m_sAddedItem, m_sAddedItemDesc, m_sAddedRegion, groupFlags, capUnitValue});
  result.m_sOldRegion = oldRegion_;
  result.m_bCopyDeclarationOnly = m_bCopyDeclarationOnly;
  return result;
}

}  // namespace processes
