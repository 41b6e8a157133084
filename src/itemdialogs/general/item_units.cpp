/*
 * Holds the unit rows of one item between display and database, with the flags in filled_ deciding
 * which rows are shown filled, required, compared and written. SetItem comes first and empties
 * those flags; the set tree then calls back through AttachTo to lock, clear and refill the rows as
 * memberships change. A user's pick goes into the row model, is checked against the conflict rules
 * and is reverted when refused. On OK the same rows are written as a new item's units, as an
 * edited item's changes or as defaults. The view is optional, and the state is kept the same
 * without one.
 */
#include "itemdialogs/general/item_units.h"

#include <utility>

#include "core/error_text.h"
#include "core/item_units.h"
#include "database/model_family.h"
#include "exchange/item_unit_defaults.h"
#include "itemdialogs/general/add_item_state.h"
#include "itemdialogs/process_units.h"
#include "itemdialogs/set_memberships.h"
#include "platform/prompt/prompt.h"
#include "selector/library_lookups.h"

namespace itemdialog {

namespace {

// Where no frmCOMMtoTECHUnit is installed, a change that needs it is cancelled.
class NoCapacityQuestion : public processes::CapacityUnitQuestion {
 public:
  void BeforeShow(const std::string&, const std::string&) override {}
  void ShowModal() override {}
  // Cancelling is the answer that counts here; the empty unit and the 0 below merely complete the
  // interface and stand for no choice.
  bool Cancel() const override { return true; }
  std::string TCAPUnit() const override { return {}; }
  double CapUnitValue() const override { return 0; }
};

// T is left out on purpose: FilledRowsOf and FillUnitRows treat it in a branch of its own, because
// its rows depend on other set tests.
bool HasUnits(const std::string& component) {
  return component == "E" || component == "L" || component == "M" || component == "A" || component == "F" ||
         component == "C";
}

}  // namespace

bool IsDMDTechnology(const database::OtherFamilySetFlags& sets, const std::string& component, std::int32_t groupFlags) {
  return modNewImportExcel::IsDemandDevice(sets, component, groupFlags);
}
bool IsPRCTechnology(const database::OtherFamilySetFlags& sets, const std::string& component, std::int32_t groupFlags) {
  return modNewImportExcel::IsPrcTechnology(sets, component, groupFlags);
}
bool IsSRCENCPTechnology(dao::Database& db, const std::string& component, std::int32_t groupFlags) {
  // The letter is tested first, so the database is not queried for a component other than T.
  return component == "T" && selector::IsInSetSRCENCP(db, groupFlags);
}
bool IsELCCommodity(const database::OtherFamilySetFlags& sets, const std::string& component, std::int32_t groupFlags) {
  return modNewImportExcel::IsElectricityCarrier(sets, component, groupFlags);
}
bool IsLTHCommodity(const database::OtherFamilySetFlags& sets, const std::string& component, std::int32_t groupFlags) {
  return modNewImportExcel::IsDistrictHeatCarrier(sets, component, groupFlags);
}
bool IsTIMESEnergyCommodity(bool timesFamily, const std::string& component) { return component == "E" && timesFamily; }

bool HasCommodityUnitRule(dao::Database& db) {
  // The query selects the constant 1, so an empty result can only mean that no matching row
  // exists, not that a stored field is null.
  return !db.Scalar("SELECT 1 FROM tblUNITCONFLICTCHECK WHERE UnitComponent1 = ? AND AdviseUser = ? LIMIT 1",
                    {dao::Value("COMM"), dao::Value(true)})
              .IsEmpty();
}

// An E item that is an ELC or LTH carrier gets commodity, activity and capacity but no value;
// another E item gets the commodity row alone. A T item in DMD and outside SRCENCP gets all four,
// while one in SRCENCP and in neither DMD nor PRC gets activity alone. A component outside these
// letters keeps all four flags false.
FilledRows FilledRowsOf(dao::Database& db, const database::OtherFamilySetFlags& sets, const std::string& component,
                        std::int32_t groupFlags) {
  FilledRows rows;
  if (HasUnits(component)) {
    rows.commodity = true;
    rows.activity = rows.capacity =
        IsELCCommodity(sets, component, groupFlags) || IsLTHCommodity(sets, component, groupFlags);
  } else if (component == "T") {
    rows.commodity = IsDMDTechnology(sets, component, groupFlags) || IsPRCTechnology(sets, component, groupFlags);
    rows.activity = true;
    // Capacity unit and capacity value go together for a technology; the commodity branch above is
    // the one case where capacity is filled without a value.
    rows.capacity = rows.value = !IsSRCENCPTechnology(db, component, groupFlags);
  }
  return rows;
}

std::string CommodityUnitComponent(const std::string& component) {
  if (component == "F") return "SPEC";
  if (component == "C") return "USRCON";
  return "COMM";
}

// The activity and capacity rows keep these unit components for good, while COMM is a starting
// value that SetItem replaces to suit the component. The prompt and the selection are held by
// reference and must outlive this object.
ItemUnits::ItemUnits(ui::Prompt& prompt, std::string capacityParameter, const scenarios::Selection& selection)
    : prompt_(prompt),
      capacityParameter_(std::move(capacityParameter)),
      selection_(selection),
      rows_{processes::UnitComboModel("COMM"), processes::UnitComboModel("TACT"), processes::UnitComboModel("TCAP")} {}

// Loads no units and does not touch the view; the rows get their content at the next FillUnitRows.
// Call it before any fill, since the fill reads component, item and region from item_.
void ItemUnits::SetItem(std::int32_t mode, const std::string& component, const std::string& item,
                        const std::string& region, const std::string& editScenario,
                        const std::string& valueScenario) {
  // New and Edit Default Units show the component's defaults.
  const bool defaults = mode == items::kNewItem || mode == items::kEditDefaultUnits;
  item_ = {defaults, component, item, region, editScenario, valueScenario};
  rows_[kCommodityRow] = processes::UnitComboModel(CommodityUnitComponent(component));
  // With no row marked as filled, nothing counts as changed, required or writable until the sets
  // have been read for the new item.
  filled_ = {};
  // A capacity choice belongs to the item it was made for; kept, it could be applied to the next
  // item's technologies.
  capacity_.reset();
}

// The callbacks capture this object, the database and both set arguments by reference, so all of
// them must live as long as the policy can call back. The group flags are read when the refill
// runs, not now, so each refill sees the current memberships.
void ItemUnits::AttachTo(processes::SetMemberships& sets, dao::Database& db,
                         const database::OtherFamilySetFlags& otherFamilySets) {
  sets.Policy().lockUnits = [this] {
    DisableUnitRows();
    ClearUnitRows();
  };
  sets.Policy().refillUnits = [this, &sets, &db, &otherFamilySets] {
    FillUnitRows(db, otherFamilySets, sets.GroupFlags());
  };
}

void ItemUnits::DisableUnitRows() {
  const bool technology = item_.component == "T";
  // The order is commodity, activity, capacity, value: component T starts as false, true, true,
  // true and any other as true, false, false, false. FillUnitRows replaces these with what the
  // sets really fill.
  changeStates_ = {!technology, technology, technology, technology};
  enabled_ = {};
  ShowEnabled();
}

// Leaves filled_ as it was, so after a clear the rows last filled are still the required ones
// until the next fill.
void ItemUnits::ClearUnitRows() {
  for (processes::UnitComboModel& row : rows_) row.Clear();
  value_.Fill("");
  ShowAll();
}

// Changes what Change Units would enable but not what is enabled now, so freshly filled rows stay
// locked until the user presses it.
void ItemUnits::FillUnitRows(dao::Database& db, const database::OtherFamilySetFlags& otherFamilySets,
                             std::int32_t groupFlags) {
  // For another component filled_ stays as SetItem left it, all false, and the view is not
  // refreshed.
  if (!HasUnits(item_.component) && item_.component != "T") return;
  filled_ = FilledRowsOf(db, otherFamilySets, item_.component, groupFlags);
  const bool filled[] = {filled_.commodity, filled_.activity, filled_.capacity};
  // The UnitRow values index filled, changeStates_ and rows_ alike, so their numbers and the order
  // of these arrays must stay in step.
  for (UnitRow row : {kCommodityRow, kActivityRow, kCapacityRow}) {
    changeStates_[row] = filled[row];
    if (filled[row])
      FillUnitCombo(db, row, groupFlags);
    else
      rows_[row].Clear();
  }
  // The value is a text box and has no entry in rows_, which is why it is handled outside the
  // loop.
  changeStates_[kValueRow] = filled_.value;
  if (filled_.value)
    FillCapUnitValue(db, groupFlags);
  else
    value_.Fill("");
  ShowAll();
}

void ItemUnits::FillUnitCombo(dao::Database& db, UnitRow row, std::int32_t groupFlags) {
  rows_[row].Populate(db, item_.Source(), groupFlags);
}

void ItemUnits::FillCapUnitValue(dao::Database& db, std::int32_t groupFlags) {
  value_.Fill(processes::CapUnitValueOf(db, item_.Source(), groupFlags, capacityParameter_,
                                        item_.ValueScenarioOr(selection_.EditScenarioName())));
}

// Rows that are not filled are skipped, as they have no initial unit to go back to. One refused
// pick therefore also takes back earlier accepted picks in the other rows.
void ItemUnits::RevertUnits(dao::Database& db) {
  const bool filled[] = {filled_.commodity, filled_.activity, filled_.capacity};
  for (UnitRow row : {kCommodityRow, kActivityRow, kCapacityRow})
    if (filled[row]) rows_[row].SelectInitial(db);
  if (filled_.value || filled_.capacity) value_.Restore();
  ShowAll();
}

void ItemUnits::ClickUnitComboByName(dao::Database& db, const std::string& comboName) {
  // kValueRow has no combo, so it serves here as the mark of an unknown name and must not reach
  // rows_, which has three entries.
  const UnitRow row = comboName == "cboCommUnits"      ? kCommodityRow
                      : comboName == "cboTechActUnits" ? kActivityRow
                      : comboName == "cboTechCapUnits" ? kCapacityRow
                                                        : kValueRow;
  if (row == kValueRow) {
    core::ShowWarning(prompt_, "Called cbo_Click with bad argument");
    return;
  }
  rows_[row].Select(db, rows_[row].Selected());
}

// The new unit is shown before any check can prompt; a refusal repaints all rows through
// RevertUnits.
void ItemUnits::PickUnit(dao::Database& db, UnitRow row, int index) {
  rows_[row].Select(db, index);
  if (view_) view_->ShowUnitCombo(row, rows_[row]);
}

// Runs two checks in order, and the second is skipped when the first refuses. The first may ask
// for a capacity unit and value, which are kept for UpdateChangedItemUnits.
void ItemUnits::cboCommUnits_Click(const database::OpenModel& model, int index) {
  dao::Database& db = database::DatabaseOf(model);
  PickUnit(db, kCommodityRow, index);
  // Going back to the initial unit needs no check. A capacity choice left from an earlier pick
  // does no harm, since it is read only while the commodity unit counts as changed.
  if (!IsCommodityUnitChanged()) return;
  const processes::UnitComboModel& row = rows_[kCommodityRow];
  NoCapacityQuestion none;
  std::optional<processes::CapacityChoice> capacity;
  bool allowed = processes::CheckCommodityUnitChange(prompt_, model, item_.editScenario, item_.item, item_.region,
                                                     row.UnitComponent(), row.CurrentUnitID(),
                                                     question_ ? *question_ : none, capacity);
  // Assigned even when no question was asked, so that an empty result clears the choice made for
  // an earlier pick.
  if (allowed) capacity_ = capacity;
  allowed = allowed && processes::CheckItemUnitChange(prompt_, db, item_.editScenario, item_.item, item_.region,
                                                      row.UnitComponent(), row.CurrentUnitID());
  if (!allowed) RevertUnits(db);
}

void ItemUnits::cboTechActUnits_Click(dao::Database& db, int index) {
  PickUnit(db, kActivityRow, index);
  if (IsTechActivityUnitChanged() &&
      !processes::CheckItemUnitChange(prompt_, db, item_.editScenario, item_.item, item_.region, "TACT",
                                      rows_[kActivityRow].CurrentUnitID()))
    RevertUnits(db);
}

// A capacity unit is taken without a conflict check, unlike the other two rows.
void ItemUnits::cboTechCapUnits_Click(dao::Database& db, int index) { PickUnit(db, kCapacityRow, index); }

void ItemUnits::cmdChangeUnits_Click() {
  // The states are copied, not linked: a later set click locks the rows again through
  // DisableUnitRows, and Change Units must then be pressed anew.
  enabled_ = changeStates_;
  ShowEnabled();
}

void ItemUnits::txtCapUnitValue_LostFocus(bool focusGoesToCancel) {
  value_.CheckOnLeave(prompt_, focusGoesToCancel, [this] {
    // The callback looks at the enabled state when it runs, because a locked box cannot take the
    // focus.
    if (enabled_[kValueRow] && view_) view_->FocusCapUnitValue();
  });
}

// An unusable box passes whatever its text is; IsTechCapacityValid still tests the number of a
// filled value.
bool ItemUnits::CheckCapUnitValue(bool boxUsable) {
  if (!boxUsable || value_.IsNumber()) return true;
  core::ShowWarning(prompt_, processes::kCapUnitValueNotANumber);
  if (view_) view_->FocusCapUnitValue();
  return false;
}

bool ItemUnits::IsCommodityUnitChanged() const { return filled_.commodity && rows_[kCommodityRow].IsChanged(); }
bool ItemUnits::IsTechActivityUnitChanged() const { return filled_.activity && rows_[kActivityRow].IsChanged(); }
// A new value alone is a change: the same capacity unit with the value going from 1 to 2 gives
// true. Where the row has no value, as for an ELC carrier, the unit alone decides.
bool ItemUnits::IsTechCapacityChanged() const {
  if (!filled_.capacity) return false;
  return rows_[kCapacityRow].IsChanged() || (filled_.value && value_.Changed());
}
bool ItemUnits::AnyUnitChanged() const {
  return IsCommodityUnitChanged() || IsTechActivityUnitChanged() || IsTechCapacityChanged();
}

// Only E, L, M, A and processes of DMD or PRC require a commodity unit; F and C may go without.
bool ItemUnits::IsCommodityUnitChosen() const {
  const bool required = filled_.commodity && item_.component != "F" && item_.component != "C";
  // An empty description is what marks a row as having no unit chosen.
  return !required || !rows_[kCommodityRow].CurrentDescription().empty();
}
bool ItemUnits::IsTechActivityUnitChosen() const {
  return !filled_.activity || !rows_[kActivityRow].CurrentDescription().empty();
}
bool ItemUnits::IsTechCapacityValid() const {
  if (!filled_.capacity) return true;
  // Both parts are needed for a technology: a chosen unit with the value text "abc" is still
  // incomplete.
  return !rows_[kCapacityRow].CurrentDescription().empty() && (!filled_.value || value_.IsNumber());
}
bool ItemUnits::AllUnitsComplete() const {
  return IsCommodityUnitChosen() && IsTechActivityUnitChosen() && IsTechCapacityValid();
}

// Passes true to UpdateTblItemsUnits for a new row, where UpdateChangedItemUnits passes false for
// an existing one. The target item and region come from the caller and may differ from those in
// item_.
void ItemUnits::AddItemUnits(dao::Database& db, const std::string& item, const std::string& region) const {
  const bool filled[] = {filled_.commodity, filled_.activity, filled_.capacity};
  for (UnitRow row : {kCommodityRow, kActivityRow, kCapacityRow})
    if (filled[row])
      basGlob::UpdateTblItemsUnits(db, true, item, region, rows_[row].UnitComponent(), rows_[row].CurrentUnitID());
}

// The capacityParameter argument governs where the repair writes; the member of similar name is
// used for reading the value in FillCapUnitValue.
bool ItemUnits::UpdateChangedItemUnits(dao::Database& db, const std::string& capacityParameter, const std::string& item,
                                       const std::string& region) const {
  if (IsCommodityUnitChanged()) {
    const processes::UnitComboModel& row = rows_[kCommodityRow];
    basGlob::UpdateTblItemsUnits(db, false, item, region, row.UnitComponent(), row.CurrentUnitID());
    // The commodity's own row is already written at this point. When the repair fails, the
    // activity and capacity rows are not written and this method undoes nothing itself.
    if (!processes::ApplyCommodityUnitChange(prompt_, db, item_.editScenario, capacityParameter, item, region,
                                             row.UnitComponent(), row.CurrentUnitID(), capacity_))
      return false;
  }
  if (IsTechActivityUnitChanged())
    basGlob::UpdateTblItemsUnits(db, false, item, region, "TACT", rows_[kActivityRow].CurrentUnitID());
  // The second test leaves out a change of the value alone, for which there is no TCAP unit to
  // write.
  if (IsTechCapacityChanged() && rows_[kCapacityRow].IsChanged())
    basGlob::UpdateTblItemsUnits(db, false, item, region, "TCAP", rows_[kCapacityRow].CurrentUnitID());
  return true;
}

// A row without a unit is skipped, so a default stored earlier for it stays in place and is not
// blanked.
void ItemUnits::SaveUnitDefaults(dao::Database& db, std::int32_t groupFlags) const {
  // Flags 6 and 4 have the same highest bit, so both save under one key and the later save
  // replaces the earlier.
  const std::int32_t key = GetHighestFlagBit(groupFlags);
  const bool filled[] = {filled_.commodity, filled_.activity, filled_.capacity};
  for (UnitRow row : {kCommodityRow, kActivityRow, kCapacityRow})
    if (filled[row] && !rows_[row].CurrentUnitID().empty())
      SaveUnitDefault(db, rows_[row].UnitComponent(), item_.component, key, rows_[row].CurrentUnitID());
  // The text is passed on without a number test here, so CheckCapUnitValue or IsTechCapacityValid
  // has to come before.
  if (filled_.value) SaveCapUnitDefault(db, item_.component, key, value_.Text());
}

void ItemUnits::ShowEnabled() {
  if (view_) view_->ShowUnitRowsEnabled(enabled_);
}

// Sends contents but not the enabled states, which go out separately through ShowEnabled.
void ItemUnits::ShowAll() {
  if (!view_) return;
  for (UnitRow row : {kCommodityRow, kActivityRow, kCapacityRow}) view_->ShowUnitCombo(row, rows_[row]);
  view_->ShowCapUnitValue(value_.Text());
}

void SaveUnitDefault(dao::Database& db, const std::string& unitComponent, const std::string& component,
                     std::int32_t keyFlags, const std::string& unitId) {
  // These three fields identify one default. Parameters are bound by position, so the order must
  // match the WHERE clause; the update below puts the new unit first because SET precedes WHERE.
  const dao::Params key = {dao::Value(component), dao::Value(keyFlags), dao::Value(unitComponent)};
  if (db.Scalar("SELECT 1 FROM tblUNITDEFAULTS WHERE Component = ? AND GroupFlags = ? AND UnitComponent = ? LIMIT 1",
                key)
          .IsEmpty())
    db.Execute("INSERT INTO tblUNITDEFAULTS (Component, GroupFlags, UnitComponent, UnitDefault) VALUES (?, ?, ?, ?)",
               {dao::Value(component), dao::Value(keyFlags), dao::Value(unitComponent), dao::Value(unitId)});
  else
    db.Execute("UPDATE tblUNITDEFAULTS SET UnitDefault = ? WHERE Component = ? AND GroupFlags = ? AND UnitComponent = ?",
               {dao::Value(unitId), dao::Value(component), dao::Value(keyFlags), dao::Value(unitComponent)});
}

// The key has no unit component, as there is one capacity value per component and flag, whatever
// its units are.
void SaveCapUnitDefault(dao::Database& db, const std::string& component, std::int32_t keyFlags,
                        const std::string& value) {
  if (db.Scalar("SELECT 1 FROM tblCAPUNITDEFAULTS WHERE Component = ? AND GroupFlags = ? LIMIT 1",
                {dao::Value(component), dao::Value(keyFlags)})
          .IsEmpty())
    db.Execute("INSERT INTO tblCAPUNITDEFAULTS (Component, GroupFlags, CapUnitDefault) VALUES (?, ?, ?)",
               {dao::Value(component), dao::Value(keyFlags), dao::Value(value)});
  else
    db.Execute("UPDATE tblCAPUNITDEFAULTS SET CapUnitDefault = ? WHERE Component = ? AND GroupFlags = ?",
               {dao::Value(value), dao::Value(component), dao::Value(keyFlags)});
}

}  // namespace itemdialog
