#pragma once
// The general item dialog (frmAddItem) without its window: what BeforeShow loads for the item and
// mode the item command gives, the set memberships with the dialog's own set rules, the enabling
// of OK, and the result the command's handler reads. One state per showing, so every showing
// starts with nothing added and every result value empty. The window
// (itemdialogs/general/forms/frm_add_item.h) shows this state and hands it the user's actions.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "database/open_model.h"
#include "itemdialogs/general/dialog_texts.h"
#include "itemdialogs/general/io_commodity_grid.h"
#include "itemdialogs/general/item_units.h"
#include "itemdialogs/item_dialog_model.h"
#include "itemdialogs/set_memberships.h"
#include "items/item_dialog.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace scenarios {
class Selection;
}

namespace itemdialog {

// What outlives a showing of the dialog. The window's place is kept in the settings (section
// "frmAddItem").
struct DialogRecord {
  // The region of the last New, Copy or Move that passed its checks: the next one preselects it.
  std::string msRememberedRegion;
};
DialogRecord& ProgramWideRecord();

// What OK's enabling depends on besides the state: the boxes as they stand and the library answers.
struct OkInputs {
  std::string name;
  std::string description;
  std::string comment;
  bool localTechnologyTicked = false;
  bool ioCommoditiesChanged = false;
};

// The highest power of two not above the value; 1 for values up to 1.
std::int32_t GetHighestFlagBit(std::int32_t value);
// True when `text` equals one of the entries 1 to n of the 1-based list.
bool IsInList(const std::string& text, int n, const std::vector<std::string>& list);
// The name box is filled and, except for component S, the description box (blanks count).
bool NameAndDescriptionEntered(const std::string& component, const std::string& name, const std::string& description);

class AddItemState : public processes::ItemDialogModel {
 public:
  // The dialog of an item of `model`, written to the editable scenario of `selection`, with the
  // rules of `family` (which outlives the state); a stored technology's capacity value is its
  // factor of the family's capacity parameter. The state speaks through `prompt`.
  AddItemState(ui::Prompt& prompt, const database::OpenModel& model, const scenarios::Selection& selection,
               const core::FamilyConstants& family);
  AddItemState(const AddItemState&) = delete;
  AddItemState& operator=(const AddItemState&) = delete;

  // BeforeShow's first steps: the arguments kept, the component's description and plural, the
  // item's set flags and comment in its scenario, the units bound to the set tree. A mode outside 0 to 4 and 6 shows
  // "Error in frmAddItem.BeforeShow: bad value for nMode - <value>" and gives false. Database
  // failures reach the caller.
  bool BeforeShow(dao::Database& db, const std::string& sComponent, const std::string& sOldItem,
                  const std::string& sOldRegion, const std::string& sOldScenario, std::int32_t nMode,
                  std::int32_t lGroupFlag);
  // Edit, Browse, Copy and Move: the item's description of its region (the first row), "" for
  // none; whether it is a library technology.
  void ReadItem(dao::Database& db);
  // The set tree of the mode's table and its first selection: in New the true commodity group of
  // the TIMES family's commodity groups, else the root when it is a leaf; in Edit Default Units the
  // root when it is a leaf; otherwise the node of the item's flags, chosen by the dialog itself.
  void PopulateSetTree();
  // Whether the dialog works by the TIMES family's rules.
  bool TimesFamily() const { return core::IsTimesFamily(family_); }

  // The origin item chosen: its library state, description, comment, set memberships (their node
  // chosen by the dialog itself) and units in the origin scenario; without one all of it emptied
  // and the root chosen when it is a leaf. True when the library state changed.
  bool LoadOrigin(dao::Database& db, const std::string& item, const std::string& region);
  // The caption's and instruction's case; `region` is the region combo's text.
  DialogTextsInput TextsInput(const std::string& region, bool hideForSingleRegion, bool originChosen) const;

  // The comment box's text in Copy and Move: the origin's comment after a note naming it, "" when
  // the origin has none.
  std::string CopiedComment() const;
  bool IsOKEnabled(const OkInputs& in) const;

  items::ItemDialogResult Result() const;

  // OK in Edit Default Units: the chosen units become the component's defaults, all or nothing;
  // m_bAdded then, so that the command keeps them. A failure shows
  // "Unexpected error in frmAddItem::SaveUnitDefaults: <number> <description>" and gives false.
  bool SaveUnitDefaultsOnOK(dao::Database& db);

  const std::string& ComponentPlural() const { return msComponentPlural; }
  bool IsLibraryTechnology() const { return mbIsLibraryTechnology; }
  const std::string& LibraryTechnology() const { return msLibraryTechnology; }

  // Whether the set tree can be seen: a refused commodity-group node is announced only then.
  std::function<bool()> treeVisible;

  // The library technology's commodity grid, kept by the window; OK checks and writes its choices.
  IOCommodityGrid* ioGrid = nullptr;

  // The result members besides the shared ones.
  bool wrote = false;  // OK has written, with or without m_bAdded (a master commodity's edit)
  bool m_bTechnologyData = false;
  bool LocalTechnologyChecked = false;

  processes::SetMemberships sets;
  ItemUnits units;  // the set tree's node clicks lock, empty and refill them

 private:
  bool AcceptNodeClick(const selector::SetTreeNode& node, bool ownSelection) const;
  bool BeforeEntryClick(const std::vector<selector::SetEntry>& entries, size_t index) const;
  void AfterEntryClick(std::vector<selector::SetEntry>& entries, size_t index) const;
  bool OtherFamilyTimeSliceRules() const;

  ui::Prompt& prompt_;
  const database::OpenModel& model_;
  const scenarios::Selection& selection_;
  const core::FamilyConstants& family_;
  std::string msComponentPlural;
  bool mbIsLibraryTechnology = false;
  std::string msLibraryTechnology;
};

// tblITEMS.IsLibraryTechnology of the technology in the region; false without a row.
bool GetIsLibraryTechnology(dao::Database& db, const std::string& item, const std::string& region);

}  // namespace itemdialog
