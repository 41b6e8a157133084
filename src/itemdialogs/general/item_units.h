#pragma once
// The units of an item in the general item dialog: the commodity row (captioned by component:
// the unit of an F item, the constraint unit of a C item), the technology activity and capacity
// rows and the capacity value, filled by component and set memberships from the component's defaults (New,
// Edit Default Units) or from the item's own units, locked until "Change Units", checked against
// the unit-conflict rules when the user picks another unit, and written with the item or as the
// component's defaults.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "database/open_model.h"
#include "itemdialogs/cap_unit_value.h"
#include "itemdialogs/general/commodity_unit_change.h"
#include "itemdialogs/unit_combo.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "scenarios/selection/selection.h"

namespace processes {
class SetMemberships;
}

namespace itemdialog {

enum UnitRow { kCommodityRow = 0, kActivityRow = 1, kCapacityRow = 2, kValueRow = 3 };

// The set tests of the units, each true only for its component letter; `sets` are the model's set
// flags of the other family.
bool IsDMDTechnology(const database::OtherFamilySetFlags& sets, const std::string& component, std::int32_t groupFlags);
bool IsPRCTechnology(const database::OtherFamilySetFlags& sets, const std::string& component, std::int32_t groupFlags);
bool IsSRCENCPTechnology(dao::Database& db, const std::string& component, std::int32_t groupFlags);
bool IsELCCommodity(const database::OtherFamilySetFlags& sets, const std::string& component, std::int32_t groupFlags);
bool IsLTHCommodity(const database::OtherFamilySetFlags& sets, const std::string& component, std::int32_t groupFlags);
// Component E in a database of the TIMES family.
bool IsTIMESEnergyCommodity(bool timesFamily, const std::string& component);
// The unit-conflict rules advise the user of a technology's commodity unit.
bool HasCommodityUnitRule(dao::Database& db);

// Which rows the component and its sets fill: the rows shown filled, required, checked and written.
struct FilledRows {
  bool commodity = false;
  bool activity = false;
  bool capacity = false;
  bool value = false;
};
FilledRows FilledRowsOf(dao::Database& db, const database::OtherFamilySetFlags& sets, const std::string& component,
                        std::int32_t groupFlags);
// The commodity row's unit component: SPEC for F, USRCON for C, COMM otherwise.
std::string CommodityUnitComponent(const std::string& component);

class ItemUnitsView {
 public:
  virtual ~ItemUnitsView() = default;
  virtual void ShowUnitCombo(UnitRow row, const processes::UnitComboModel& combo) = 0;
  virtual void ShowCapUnitValue(const std::string& text) = 0;
  virtual void ShowUnitRowsEnabled(const std::array<bool, 4>& enabled) = 0;
  virtual void FocusCapUnitValue() = 0;
};

class ItemUnits {
 public:
  // A stored technology's capacity value is its factor of `capacityParameter`, the family's, in
  // the selection's editable scenario. The units speak through `prompt`.
  ItemUnits(ui::Prompt& prompt, std::string capacityParameter, const scenarios::Selection& selection);

  void SetView(ItemUnitsView* view) { view_ = view; }
  // frmCOMMtoTECHUnit, asked when a commodity's unit change concerns its technologies' capacity;
  // without one such a change is cancelled.
  void SetCapacityQuestion(processes::CapacityUnitQuestion* question) { question_ = question; }
  // The item whose units are shown: in New and Edit Default Units the component's defaults, else
  // the origin item's own units in its region; its set memberships are those of `editScenario`.
  // Its capacity value is that of `valueScenario` first (a Copy's or Move's origin, whose rows it
  // takes along), or of the selection's editable scenario when that is empty.
  void SetItem(std::int32_t mode, const std::string& component, const std::string& item, const std::string& region,
               const std::string& editScenario, const std::string& valueScenario = {});
  // Every set-tree build and node click locks and empties the rows; an accepted click refills them,
  // with the model's set flags of the other family.
  void AttachTo(processes::SetMemberships& sets, dao::Database& db,
                const database::OtherFamilySetFlags& otherFamilySets);

  // The Change Units states back to the component's starting ones, every row disabled.
  void DisableUnitRows();
  void ClearUnitRows();
  void FillUnitRows(dao::Database& db, const database::OtherFamilySetFlags& otherFamilySets, std::int32_t groupFlags);
  // Every row the component and sets fill back to its initial unit, and the capacity value to its
  // initial text.
  void RevertUnits(dao::Database& db);
  // Runs the handling of the combo of that name for the entry it shows; another name warns
  // "Called cbo_Click with bad argument".
  void ClickUnitComboByName(dao::Database& db, const std::string& comboName);

  // A user's pick: a changed commodity or activity unit is checked against the unit-conflict
  // rules, and a refused change reverts every row.
  void cboCommUnits_Click(const database::OpenModel& model, int index);
  void cboTechActUnits_Click(dao::Database& db, int index);
  void cboTechCapUnits_Click(dao::Database& db, int index);
  void cmdChangeUnits_Click();
  void txtCapUnitValue_Change(const std::string& text) { value_.Change(text); }
  // Leaving the value box with a text that is no number beeps, warns "CAPUNIT value is not a valid
  // number!" and puts the focus back when the box is enabled; not checked when the focus goes to
  // Cancel, nor while a check runs.
  void txtCapUnitValue_LostFocus(bool focusGoesToCancel);
  // OK's check of a visible and enabled value box: false after the same warning.
  bool CheckCapUnitValue(bool boxUsable);

  bool IsCommodityUnitChanged() const;
  bool IsTechActivityUnitChanged() const;
  bool IsTechCapacityChanged() const;
  bool AnyUnitChanged() const;
  bool IsCommodityUnitChosen() const;
  bool IsTechActivityUnitChosen() const;
  bool IsTechCapacityValid() const;
  bool AllUnitsComplete() const;

  // The unit rows of a new item-region; rows without a unit write nothing. Failures raise.
  void AddItemUnits(dao::Database& db, const std::string& item, const std::string& region) const;
  // Edit: the changed rows, a commodity's change repairing its technologies' units as well; false
  // when that repair failed (it has warned). Other failures raise. The repair writes capacity values
  // as rows of `capacityParameter`.
  bool UpdateChangedItemUnits(dao::Database& db, const std::string& capacityParameter, const std::string& item,
                              const std::string& region) const;
  // Edit Default Units: the rows' units, and a technology's capacity value, become the component's
  // defaults under the highest bit of the chosen flags. Failures raise.
  void SaveUnitDefaults(dao::Database& db, std::int32_t groupFlags) const;

  const processes::UnitComboModel& Row(UnitRow row) const { return rows_[row]; }
  const std::string& m_sIniCapUnitValue() const { return value_.Initial(); }
  const std::string& m_sCapUnitValue() const { return value_.Text(); }
  const FilledRows& Filled() const { return filled_; }
  bool RowEnabled(UnitRow row) const { return enabled_[row]; }

 private:
  void FillUnitCombo(dao::Database& db, UnitRow row, std::int32_t groupFlags);
  void FillCapUnitValue(dao::Database& db, std::int32_t groupFlags);
  void PickUnit(dao::Database& db, UnitRow row, int index);
  void ShowEnabled();
  void ShowAll();

  ui::Prompt& prompt_;
  std::string capacityParameter_;
  const scenarios::Selection& selection_;
  ItemUnitsView* view_ = nullptr;
  processes::CapacityUnitQuestion* question_ = nullptr;
  processes::UnitsItem item_;
  std::array<processes::UnitComboModel, 3> rows_;
  FilledRows filled_;
  processes::CapUnitValue value_;
  std::array<bool, 4> changeStates_{};  // what Change Units enables
  std::array<bool, 4> enabled_{};
  std::optional<processes::CapacityChoice> capacity_;  // chosen in frmCOMMtoTECHUnit, kept for OK
};

// Writes one default unit of the component under `keyFlags`, editing the row that is there.
void SaveUnitDefault(dao::Database& db, const std::string& unitComponent, const std::string& component,
                     std::int32_t keyFlags, const std::string& unitId);
void SaveCapUnitDefault(dao::Database& db, const std::string& component, std::int32_t keyFlags,
                        const std::string& value);

}  // namespace itemdialog
