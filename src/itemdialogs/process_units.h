#pragma once
// The units of a process in its item dialog: the activity unit (TACT) and the capacity unit (TCAP)
// offered in two combos, the capacity value in a text box, the three pairs of controls that stay
// locked after every set-tree node click until "Change Units" is pressed, the check of a changed
// activity unit against the unit-conflict rules and the writing of the unit rows. The process
// dialog binds it to cboTechActUnits, cboTechCapUnits, txtCapUnitValue, their labels and
// cmdChangeUnits; the trade-process dialog takes the trade variant.

#include <cstdint>
#include <string>

#include "itemdialogs/cap_unit_value.h"
#include "itemdialogs/unit_combo.h"
#include "platform/dao/database.h"
#include "scenarios/selection/selection.h"

namespace ui {
class Prompt;
}

namespace processes {

class SetMemberships;

// What the model tells the dialog that shows it.
class ProcessUnitsView {
 public:
  virtual ~ProcessUnitsView() = default;
  virtual void ShowUnitCombo(const UnitComboModel& combo) = 0;  // its entries and its selected entry
  virtual void ShowCapUnitValue(const std::string& text) = 0;   // the value box's text
  // The enabling of the activity pair, the capacity pair and the value pair (label and control).
  virtual void ShowUnitControlsEnabled(bool activity, bool capacity, bool value) = 0;
  virtual void FocusCapUnitValue() = 0;
};

class ProcessUnits {
 public:
  // The value of a stored item is its factor of `capacityParameter`, the family's, in the
  // selection's editable scenario. The trade variant takes the defaults of component "T" whatever
  // the dialog's component, and the units and value of the item in any region; its messages name
  // frmAddItemTIMESTradeProcess. The messages speak through `prompt`.
  ProcessUnits(ui::Prompt& prompt, std::string capacityParameter, const scenarios::Selection& selection,
               bool tradeVariant = false);

  void SetView(ProcessUnitsView* view) { view_ = view; }
  // The form named in error messages (the process dialog's "frmAddItemTIMES" unless set).
  void SetFormName(std::string form) { form_ = std::move(form); }
  // The item whose units are shown: a new item of the component, or the item in its region (the
  // origin item in Copy and Move), edited in `editScenario`. Its capacity value is that of
  // `valueScenario` first (a Copy's or Move's origin, whose rows it takes along), or of the
  // selection's editable scenario when that is empty.
  void SetItem(bool newItem, const std::string& component, const std::string& item, const std::string& region,
               const std::string& editScenario, const std::string& valueScenario = {});
  // Whether the mode lets the units change at all (the layout's units-editable flag).
  void SetUnitsEditable(bool editable) { unitsEditable_ = editable; }

  // The set tree's node clicks lock, empty and refill the units.
  void AttachTo(SetMemberships& sets, dao::Database& db);

  void DisableUnitControls();
  // Both combos and the value box emptied.
  void ClearUnitControls();
  // Refills both combos and the value box for the set flags. A failed query shows
  // "Error in <form>.<procedure>: <number> <description>" and leaves the controls empty.
  void PopulateUnitControls(dao::Database& db, std::int32_t groupFlags);
  void PopulateUnitCombo(dao::Database& db, UnitComboModel& combo, std::int32_t groupFlags);
  void ShowCapUnitValue(dao::Database& db, std::int32_t groupFlags);
  // Runs the Click handler of the combo of that name, for the entry it shows.
  void RunUnitComboClick(dao::Database& db, const std::string& comboName);

  // A user's pick. A changed activity unit is checked against the unit-conflict rules; a refused
  // change puts back the units and value of the last refill.
  void cboTechActUnits_Click(dao::Database& db, int index);
  void cboTechCapUnits_Click(dao::Database& db, int index);
  void cmdChangeUnits_Click();
  void txtCapUnitValue_Change(const std::string& text) { value_.Change(text); }
  // Leaving the value box: a text that is no number beeps, warns "CAPUNIT value is not a valid
  // number!" and puts the focus back when the box is enabled; false then. Not checked when the
  // focus goes to Cancel.
  bool txtCapUnitValue_LostFocus(bool focusGoesToCancel);
  // The value box holds a number: the rule of the leave check and of OK.
  bool IsCapUnitValueNumber() const { return value_.IsNumber(); }

  // Add the unit rows of a new item (replacing rows already stored under its key); rewrite those
  // the user changed (a changed value alone writes none). Failures reach the caller.
  void AddProcessUnits(dao::Database& db, const std::string& item, const std::string& region) const;
  void UpdateChangedProcessUnits(dao::Database& db, const std::string& item, const std::string& region) const;

  void RestoreInitialUnits(dao::Database& db);
  bool IsActivityUnitChanged() const { return activity_.IsChanged(); }
  bool IsCapacityUnitOrValueChanged() const;
  bool AreUnitsChanged() const { return IsActivityUnitChanged() || IsCapacityUnitOrValueChanged(); }
  bool HasActivityUnit() const { return !activity_.CurrentDescription().empty(); }
  bool IsCapacityComplete() const;
  bool AreUnitsComplete() const { return HasActivityUnit() && IsCapacityComplete(); }

  const UnitComboModel& Activity() const { return activity_; }
  const UnitComboModel& Capacity() const { return capacity_; }
  const std::string& m_sIniCapUnitValue() const { return value_.Initial(); }
  const std::string& m_sCapUnitValue() const { return value_.Text(); }
  bool ActivityControlsEnabled() const { return activityEnabled_; }
  bool CapacityControlsEnabled() const { return capacityEnabled_; }
  bool ValueControlsEnabled() const { return valueEnabled_; }

 private:
  UnitSource Source() const;
  void ShowControlsEnabled();
  void ShowAll();
  void ShowFailure(const std::string& procedure, const std::exception& error) const;

  ui::Prompt& prompt_;
  std::string capacityParameter_;
  const scenarios::Selection& selection_;
  bool tradeVariant_;
  std::string form_;
  ProcessUnitsView* view_ = nullptr;
  UnitsItem item_;
  bool unitsEditable_ = true;
  UnitComboModel activity_{"TACT"};
  UnitComboModel capacity_{"TCAP"};
  CapUnitValue value_;
  // What "Change Units" gives back to each pair, and the pairs' enabling now.
  bool changeActivity_ = false, changeCapacity_ = false, changeValue_ = false;
  bool activityEnabled_ = false, capacityEnabled_ = false, valueEnabled_ = false;
};

// Whether a unit change of the item, standing first in the unit-conflict rules, may go ahead: the
// data rows it would put into conflict are listed in a question, and only Yes lets it go ahead.
// Rules whose sets share no bit with the items' (in `editScenario`, else in BASE) never count.
// Failures reach the caller.
bool CheckItemUnitChange(ui::Prompt& prompt, dao::Database& db, const std::string& editScenario,
                         const std::string& item, const std::string& region, const std::string& unitComponent,
                         const std::string& newUnitID);

}  // namespace processes
