#pragma once
// How an item command talks to the item dialog of a tab: it prepares the dialog with BeforeShow,
// shows it modally and, when the dialog reports success, hands its result to the tab's result
// handler. The dialog has written the item's own rows (items, sets, comments, units) before it
// closes; the handlers read only the result.

#include <cstdint>
#include <string>

#include "core/item_dialog_mode.h"

namespace items {

using core::ItemDialogMode;
using enum core::ItemDialogMode;

// What a dialog leaves behind after a successful OK. The time-slice dialog's values take the same
// roles (its initial item is m_sOldItem, its current one m_sAddedItem, its parents msIniParent and
// msNewParent, its source scenario m_sOldScenario); the trade-process dialog fills m_sAddedItem and
// m_lGroupFlags.
struct ItemDialogResult {
  std::string m_sOldItem;
  std::string m_sDescription;
  std::string m_sAddedItem;
  std::string m_sAddedItemDesc;
  std::string m_sAddedRegion;
  std::int32_t m_lGroupFlags = 0;
  std::int32_t m_lIniGroupFlags = 0;
  std::string m_sCapUnitValue;
  std::string m_sIniCapUnitValue;
  std::string msIniParent;
  std::string msNewParent;
  std::string m_sOldScenario;
  // The origin's region in Copy and Move: the destination region follows it unless the user picks
  // another one.
  std::string m_sOldRegion;
  bool m_bTechnologyData = false;
  bool m_bCopyDeclarationOnly = false;
  bool LocalTechnologyChecked = false;
  // The time-slice dialog's Edit: the slice exists in other regions, and whether only the current
  // region's name and description changed.
  bool mblnEditWhereTimeSliceInOtherRegions = false;
  bool mblnEditNameAndDescChangesOnlyInCurRegion = false;
  // The process dialog wrote a commodity group: that tab's list is out of date.
  bool commodityGroupsChanged = false;
  // The mode at OK, where the dialog may change it (the general dialog's Move turned into a Copy);
  // -1 where the command's mode holds.
  std::int32_t m_nMode = -1;
};

class ItemDialog {
 public:
  virtual ~ItemDialog() = default;
  virtual void BeforeShow(std::string& sComponent, std::string& sOldItem, std::string& sOldRegion,
                          std::string& sOldScenario, std::int32_t& nMode, std::int32_t& lGroupFlag) = 0;
  virtual void ShowModal() = 0;
  // m_bAdded of the general and process dialogs, mblnOKPressed of the time-slice and trade dialogs.
  virtual bool Succeeded() const = 0;
  // The dialog has written to the database: the command keeps its transaction. A dialog may write
  // without success (the general dialog's edit of a master commodity), and then no handler runs.
  virtual bool Wrote() const { return Succeeded(); }
  virtual const ItemDialogResult& Result() const = 0;
};

// The item dialogs by the forms' names; items::ItemDialogs (item_dialogs.h) makes them.
enum class ItemDialogKind { frmAddItem, frmAddItemTIMES, frmAddItemTIMESTradeProcess, frmAddItemTIMESTimeSlice };

}  // namespace items
