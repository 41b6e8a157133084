/*
 * Keeps the state of the unit controls apart from the window: two combos and a value box hold the
 * data, and a view, when one is set, is told what to show. SetItem has to come before a refill,
 * because the queries take their source from that item. The hooks installed by AttachTo then
 * either lock and empty the controls or refill them, and cmdChangeUnits_Click unlocks what the
 * last lock or refill allowed. AddProcessUnits and UpdateChangedProcessUnits store the units
 * chosen in the combos; neither writes the capacity value.
 */
#include "itemdialogs/process_units.h"

#include <exception>
#include <utility>

#include "core/error_text.h"
#include "core/item_units.h"
#include "database/item_lookups.h"
#include "database/sql_lookups.h"
#include "itemdialogs/data_table_union.h"
#include "itemdialogs/set_memberships.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"
#include "selector/applicability.h"

namespace processes {

ProcessUnits::ProcessUnits(ui::Prompt& prompt, std::string capacityParameter, const scenarios::Selection& selection,
                           bool tradeVariant)
    : prompt_(prompt),
      capacityParameter_(std::move(capacityParameter)),
      selection_(selection),
      tradeVariant_(tradeVariant),
      form_(tradeVariant ? "frmAddItemTIMESTradeProcess" : "frmAddItemTIMES") {}

void ProcessUnits::SetItem(bool newItem, const std::string& component, const std::string& item,
                           const std::string& region, const std::string& editScenario,
                           const std::string& valueScenario) {
  item_ = {newItem, component, item, region, editScenario, valueScenario};
}

// The stored hooks hold this object, the sets and the database by pointer or reference, so these
// must live as long as the hooks can be called. The group flags are read when a refill runs, not
// when the hook is attached.
void ProcessUnits::AttachTo(SetMemberships& sets, dao::Database& db) {
  sets.Policy().lockUnits = [this] {
    DisableUnitControls();
    ClearUnitControls();
  };
  sets.Policy().refillUnits = [this, &sets, &db] { PopulateUnitControls(db, sets.GroupFlags()); };
}

// The trade variant replaces just the component and the region; the new-item flag and the item
// name still come from SetItem.
UnitSource ProcessUnits::Source() const {
  if (!tradeVariant_) return item_.Source();
  return {item_.newItem, "T", item_.item, std::nullopt};
}

// Locks the three pairs now and records the mode's flag as what "Change Units" may give back. In a
// mode that doesn't let units change, pressing the button therefore enables nothing.
void ProcessUnits::DisableUnitControls() {
  changeActivity_ = changeCapacity_ = changeValue_ = unitsEditable_;
  activityEnabled_ = capacityEnabled_ = valueEnabled_ = false;
  ShowControlsEnabled();
}

void ProcessUnits::ClearUnitControls() {
  activity_.Clear();
  capacity_.Clear();
  value_.Fill("");
  ShowAll();
}

// Sets what "Change Units" gives back but not the enabling itself, so refilled controls stay as
// locked as they were. Each refill catches its own failure, so a failed activity query doesn't
// stop the capacity unit and the value from being filled.
void ProcessUnits::PopulateUnitControls(dao::Database& db, std::int32_t groupFlags) {
  changeActivity_ = unitsEditable_;
  PopulateUnitCombo(db, activity_, groupFlags);
  changeCapacity_ = unitsEditable_;
  PopulateUnitCombo(db, capacity_, groupFlags);
  changeValue_ = unitsEditable_;
  ShowCapUnitValue(db, groupFlags);
}

void ProcessUnits::PopulateUnitCombo(dao::Database& db, UnitComboModel& combo, std::int32_t groupFlags) {
  try {
    combo.Populate(db, Source(), groupFlags);
  } catch (const std::exception& error) {
    combo.Clear();
    ShowFailure("PopulateUnitCombo", error);
  }
  // Reached after a failure too, so the view shows the emptied combo and not the entries of the
  // earlier set.
  if (view_) view_->ShowUnitCombo(combo);
}

void ProcessUnits::ShowCapUnitValue(dao::Database& db, std::int32_t groupFlags) {
  std::string value;
  try {
    value = CapUnitValueOf(db, Source(), groupFlags, capacityParameter_,
                           item_.ValueScenarioOr(selection_.EditScenarioName()));
  } catch (const std::exception& error) {
    value.clear();
    ShowFailure("ShowCapUnitValue", error);
  }
  value_.Fill(value);
  if (view_) view_->ShowCapUnitValue(value);
}

void ProcessUnits::RunUnitComboClick(dao::Database& db, const std::string& comboName) {
  UnitComboModel* combo = comboName == "cboTechActUnits"   ? &activity_
                          : comboName == "cboTechCapUnits" ? &capacity_
                                                           : nullptr;
  if (!combo) {
    core::ShowWarning(prompt_, "Called cbo_Click with bad argument");
    return;
  }
  // Goes to Select directly and not through cboTechActUnits_Click, so rerunning the activity combo
  // doesn't start the conflict check.
  combo->Select(db, combo->Selected());
}

// The pick is made first, since the check takes the new unit from the combo.
void ProcessUnits::cboTechActUnits_Click(dao::Database& db, int index) {
  activity_.Select(db, index);
  if (!activity_.IsChanged()) return;
  // Stays false when the check throws, so a failed query counts as a refusal and the pick is taken
  // back.
  bool allowed = false;
  try {
    allowed = CheckItemUnitChange(prompt_, db, item_.editScenario, item_.item, item_.region, "TACT",
                                  activity_.CurrentUnitID());
  } catch (const std::exception& error) {
    ShowFailure("CheckItemUnitChange", error);
  }
  if (!allowed) RestoreInitialUnits(db);
}

void ProcessUnits::cboTechCapUnits_Click(dao::Database& db, int index) { capacity_.Select(db, index); }

// Copies the remembered flags without resetting them, so a second press changes nothing. Before
// the first lock or refill they are all false and the controls stay disabled.
void ProcessUnits::cmdChangeUnits_Click() {
  activityEnabled_ = changeActivity_;
  capacityEnabled_ = changeCapacity_;
  valueEnabled_ = changeValue_;
  ShowControlsEnabled();
}

bool ProcessUnits::txtCapUnitValue_LostFocus(bool focusGoesToCancel) {
  return value_.CheckOnLeave(prompt_, focusGoesToCancel, [this] {
    // Focus is asked for only while the value pair is enabled, as a disabled control can't take
    // it.
    if (valueEnabled_ && view_) view_->FocusCapUnitValue();
  });
}

void ProcessUnits::AddProcessUnits(dao::Database& db, const std::string& item, const std::string& region) const {
  // A unit row already stored for the item-region is replaced, never a failure.
  basGlob::UpdateTblItemsUnits(db, false, item, region, "TACT", activity_.CurrentUnitID());
  basGlob::UpdateTblItemsUnits(db, false, item, region, "TCAP", capacity_.CurrentUnitID());
}

// Each unit is judged on its own: with only the capacity unit changed, the TCAP row is rewritten
// and the TACT row is left alone.
void ProcessUnits::UpdateChangedProcessUnits(dao::Database& db, const std::string& item,
                                             const std::string& region) const {
  if (activity_.IsChanged()) basGlob::UpdateTblItemsUnits(db, false, item, region, "TACT", activity_.CurrentUnitID());
  if (capacity_.IsChanged()) basGlob::UpdateTblItemsUnits(db, false, item, region, "TCAP", capacity_.CurrentUnitID());
}

// Resets all three values before the view is told, so it never shows a mix of old and new. The
// enabling isn't touched: unlocked controls stay unlocked.
void ProcessUnits::RestoreInitialUnits(dao::Database& db) {
  activity_.SelectInitial(db);
  capacity_.SelectInitial(db);
  value_.Restore();
  ShowAll();
}

bool ProcessUnits::IsCapacityUnitOrValueChanged() const {
  return capacity_.IsChanged() || value_.Changed();
}

// Needs both halves: a chosen unit beside a text that is no number is incomplete, and so is a
// number without a unit.
bool ProcessUnits::IsCapacityComplete() const {
  return !capacity_.CurrentDescription().empty() && IsCapUnitValueNumber();
}

void ProcessUnits::ShowControlsEnabled() {
  if (view_) view_->ShowUnitControlsEnabled(activityEnabled_, capacityEnabled_, valueEnabled_);
}

void ProcessUnits::ShowAll() {
  if (!view_) return;
  view_->ShowUnitCombo(activity_);
  view_->ShowUnitCombo(capacity_);
  view_->ShowCapUnitValue(value_.Text());
}

void ProcessUnits::ShowFailure(const std::string& procedure, const std::exception& error) const {
  const core::ErrorInfo info = core::ErrorOf(error);
  core::ShowWarning(prompt_,
                    "Error in " + form_ + "." + procedure + ": " + std::to_string(info.number) + " " + info.description);
}

namespace {

// The placeholders take item, region and unit component in this order, which the value list in
// CheckItemUnitChange must follow. The inner join drops data rows whose parameter has no rule for
// the component, while two such rules give the same data row twice.
const char* const kItemConflictSelect =
    "SELECT {T}.Parameter AS Parameter, {T}.Item2 AS Item2, tblUNITCONFLICTCHECK.GroupFlags1 AS GroupFlags1, "
    "tblUNITCONFLICTCHECK.GroupFlags2 AS GroupFlags2, tblUNITCONFLICTCHECK.UnitComponent2 AS UnitComponent2 "
    "FROM {T} INNER JOIN tblUNITCONFLICTCHECK ON {T}.Parameter = tblUNITCONFLICTCHECK.Parameter "
    "WHERE {T}.Item1 = ? AND {T}.Region = ? AND tblUNITCONFLICTCHECK.UnitComponent1 = ?";

}  // namespace

// Collects a line for each data row whose second item would disagree with the new unit, and
// returns true without a question when there are none.
bool CheckItemUnitChange(ui::Prompt& prompt, dao::Database& db, const std::string& editScenario,
                         const std::string& item, const std::string& region, const std::string& unitComponent,
                         const std::string& newUnitID) {
  dao::Reader rows = OpenOverBothDataTables(
      db, kItemConflictSelect, {dao::Value(item), dao::Value(region), dao::Value(unitComponent)}, "Parameter, Item2");
  std::string lines;
  std::optional<std::int32_t> itemFlags;
  while (rows.Next()) {
    // Read at the first row and kept, because the item's own flags serve for all rows; without
    // rows the lookup is skipped.
    if (!itemFlags) itemFlags = basGlob::GetItemGroupFlagsInEditScenario(db, editScenario, item, region);
    const std::string second = rows.Get("Item2").TextOr();
    const std::string secondUnit = basGlob::GetItemUnitID(db, second, region, rows.Get("UnitComponent2").TextOr());
    // Both set masks must match and the units must differ. With rule words 4 for the first item
    // and 2 for the second, item flags 6 and second flags 3 match (6 & 4 = 4, 3 & 2 = 2), so a
    // differing unit is a conflict; second flags 1 give 1 & 2 = 0 and the rule is passed over.
    const bool conflict = (selector::SetWordOf(rows.Get("GroupFlags2")) &
                           basGlob::GetItemGroupFlagsInEditScenario(db, editScenario, second, region)) != 0 &&
                          (selector::SetWordOf(rows.Get("GroupFlags1")) & *itemFlags) != 0 && secondUnit != newUnitID;
    if (conflict)
      lines += "Parameter " + rows.Get("Parameter").TextOr() + ", Commodity " + second + ", Units " + secondUnit + "\r\n";
  }
  if (lines.empty()) return true;
  const std::string unitsOf =
      basGlob::LookupValue(db, "tblUNITCOMPONENTS", "UnitComponent", dao::Value(unitComponent), "Description").TextOr();
  return prompt.Say("Changing " + unitsOf + " units for Technology " + item + " to " + newUnitID +
                        " will create the following Commodity unit conflicts:\r\n\r\n" + lines +
                        "\r\nAre you sure that you wish to change units?",
                    ui::Buttons::YesNo, ui::Icon::Exclamation, "", 2) == ui::Answer::Yes;
}

}  // namespace processes
