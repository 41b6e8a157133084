#pragma once
// The steps that the OK chains of the process dialog and the general item dialog share: the frame
// that turns a database error inside a chain into a warning, the trimming of the name and the
// description, the tests of a new or changed name and description in the item's region and
// against the other scenarios that hold the item, and the confirmation of a change of set
// memberships. Each chain keeps its own order and its own steps; it tells these steps how its
// window shows the set memberships and units, how its units go back, and how it words its
// questions where the dialogs differ.

#include <functional>
#include <initializer_list>
#include <string>

#include "database/open_model.h"
#include "itemdialogs/item_dialog_model.h"
#include "itemdialogs/item_dialog_view.h"
#include "itemdialogs/item_lookups.h"
#include "itemdialogs/set_memberships.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace processes {

// Where the dialogs' messages differ.
struct OkChainWording {
  std::string form;       // names the window in the warning of an unexpected error
  std::string nameUsedAs; // "as " or "as a ": the warning of a name in use names the holder's component so
};

class OkChainSteps {
 public:
  void TrimNameAndDescription();

 protected:
  // The steps work on the dialog's item and set memberships and on its window's boxes; they write
  // nothing into `model`.
  OkChainSteps(ui::Prompt& prompt, const database::OpenModel& model, std::string editScenario, ItemDialogModel& item,
               SetMemberships& sets, ItemDialogView& view, OkChainWording wording);
  virtual ~OkChainSteps() = default;

  // Runs the chain, which sets close_ when the dialog is to close. A database error inside it warns
  // "Unexpected error in <form>::cmdOK_Click: <number> <description>" and the dialog stays open.
  bool RunChain(const std::function<void()>& chain);

  bool InMode(std::initializer_list<int> modes) const;
  ui::Answer Ask(const std::string& text, ui::Buttons buttons, ui::Icon icon, int defaultButton = 1,
                 const std::string& title = {});
  // The focus goes to the control; the chain stops.
  bool StopAt(OkControl focus);

  // New: the name and the description are tested in the item's region. Edit of an item that other
  // scenarios hold: a change of its name, description or units is confirmed first; then a name or
  // description that differs from the old one in more than letter case is tested. Copy and Move
  // into another scenario under the origin's name: a redundant copy from BASE is confirmed and the
  // origin's description kept; under another name both are tested.
  bool CheckNameAndDescriptionChanges();
  // Edit, Copy and Move that change the set memberships: confirmed, naming `item` and the other
  // scenarios that hold it; a refusal may put the initial memberships and units back.
  bool ConfirmSetMembershipChange(const std::string& item);

  // What the window does before a step shows its message (the process dialog shows its first tab).
  virtual void ShowSetsAndUnitsTab() {}
  virtual bool UnitsChanged() const = 0;
  virtual void RestoreInitialUnits() = 0;
  // The question of an edit in BASE of an item that other scenarios hold.
  virtual std::string BaseEditQuestion(const OtherScenarios& others) const = 0;

  ui::Prompt& prompt_;
  const database::OpenModel& model_;
  dao::Database& db_;
  std::string editScenario_;
  ItemDialogView& view_;
  bool close_ = false;

 private:
  void RestoreNameDescriptionAndUnits();
  bool NameTest(const std::string& name);
  bool DescriptionTest(const std::string& description);

  ItemDialogModel& item_;
  SetMemberships& sets_;
  OkChainWording wording_;
};

}  // namespace processes
