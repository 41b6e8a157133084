#pragma once
// What the general item dialog and the process dialog keep alike between BeforeShow and OK: the
// command's item (its component, name, region and scenario, the origin of a Copy or Move), its set
// memberships and comment as read, Copy or Move, and the result members the command's handler
// reads by their protocol names.

#include <cstdint>
#include <string>

#include "database/open_model.h"
#include "itemdialogs/set_memberships.h"
#include "items/item_dialog.h"
#include "platform/dao/database.h"

namespace ui {
class Prompt;
}

namespace processes {

class ItemDialogModel {
 public:
  // In New the chosen region is the one the name and description are checked in.
  void cboRegion_Click(const std::string& region);
  // Copy From and Move From: the mode and the word the texts use.
  void SetCopyOrMove(bool move);
  // Copy and Move: the origin scenario chosen.
  void SetOldScenario(std::string scenario) { oldScenario_ = std::move(scenario); }
  // A Cancel leaves nothing added.
  void cmdCancel_Click() { m_bAdded = false; }

  const std::string& Component() const { return component_; }
  const std::string& ComponentDescription() const { return componentDescription_; }
  const std::string& OldItem() const { return oldItem_; }
  const std::string& OldRegion() const { return oldRegion_; }
  const std::string& OldScenario() const { return oldScenario_; }
  const std::string& InitialComment() const { return initialComment_; }
  const std::string& CopyWord() const { return copyWord_; }
  std::int32_t OriginGroupFlags() const { return originGroupFlags_; }
  bool IsNew() const { return m_nMode == items::kNewItem; }
  // The scenario whose capacity value the units show first: the origin's in Copy and Move, whose
  // rows the copy takes along; otherwise none (the editable scenario's).
  std::string CapacityValueScenario() const;

  // The members the result handler reads, as the protocol names them.
  std::string m_sDescription;
  std::int32_t m_nMode = items::kNewItem;
  bool m_bAdded = false;
  std::string m_sOldScenario;
  std::string m_sOldItem;
  std::string m_sAddedItem;
  std::string m_sAddedItemDesc;
  std::string m_sAddedRegion;
  std::int32_t m_lIniGroupFlags = 0;
  bool m_bCopyDeclarationOnly = false;
  // True from the first activation of a showing until a successful OK has written everything.
  bool CancelPressed = false;

 protected:
  // BeforeShow's shared steps: every result member cleared, the arguments kept, the component's
  // description looked up, and the item's set flags and comment read in its scenario (0 and ""
  // without a set row). Database failures reach the caller.
  void KeepArguments(const database::OpenModel& model, const std::string& sComponent, const std::string& sOldItem,
                     const std::string& sOldRegion, const std::string& sOldScenario, std::int32_t nMode,
                     std::int32_t lGroupFlag);
  // Copy and Move, once the origin item (oldItem_, oldRegion_) is chosen. Without one, its
  // description, comment and set memberships are forgotten and the set tree starts again.
  // Otherwise they are read in the origin scenario and its memberships shown; `form` names the
  // window in the message of a failed comment look-up.
  void ForgetOrigin(SetMemberships& sets);
  void ReadOrigin(ui::Prompt& prompt, dao::Database& db, const std::string& form, SetMemberships& sets);
  // The result members the dialogs share, with the chosen set flags and the capacity values.
  items::ItemDialogResult CommonResult(std::int32_t groupFlags, const std::string& capUnitValue,
                                       const std::string& iniCapUnitValue) const;

  std::string component_;
  std::string componentDescription_;
  std::string oldItem_;
  std::string oldRegion_;
  std::string oldScenario_;
  std::string initialComment_;
  std::string copyWord_ = "Copy";
  std::int32_t originGroupFlags_ = 0;  // the tab's set group: the origins offered have its flags
};

}  // namespace processes
