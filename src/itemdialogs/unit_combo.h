#pragma once
// One unit row of an item dialog: the units of one unit component (TACT, TCAP, COMM, ...) offered
// in a combo by their descriptions, the unit the last refill showed and the unit picked since. A
// refill shows, for a new item, the default of its set memberships, else the item's stored unit.
// Descriptions and names are bound, so a unit described "Ton's" is offered and found like any other.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/dao/database.h"

namespace processes {

// Where a refill takes the unit from.
struct UnitSource {
  bool newItem = false;
  std::string component;  // whose defaults a new item takes (tblUNITDEFAULTS.Component)
  std::string item;       // the item whose stored unit is shown otherwise
  std::optional<std::string> region;  // its region; none: its unit in any region
};

// The item whose units a dialog shows: a new item of the component, or the item in its region (the
// origin item in Copy and Move), edited in `editScenario`. Its capacity value is that of
// `valueScenario` first (a Copy's or Move's origin, whose rows it takes along), or of the
// editable scenario when that is empty.
struct UnitsItem {
  bool newItem = true;
  std::string component;
  std::string item;
  std::string region;
  std::string editScenario;
  std::string valueScenario;

  UnitSource Source() const { return {newItem, component, item, region}; }
  const std::string& ValueScenarioOr(const std::string& editableScenario) const {
    return valueScenario.empty() ? editableScenario : valueScenario;
  }
};

class UnitComboModel {
 public:
  explicit UnitComboModel(std::string unitComponent) : unitComponent_(std::move(unitComponent)) {}

  const std::string& UnitComponent() const { return unitComponent_; }

  // Fills the list with the group's units and selects the unit to show: for a new item the default
  // of the row with the highest GroupFlags sharing a bit with `groupFlags`, otherwise the stored
  // unit; of equal entries the last. No entry is selected when that unit is not offered. Failures
  // reach the caller.
  void Populate(dao::Database& db, const UnitSource& source, std::int32_t groupFlags);
  // An empty list and no unit.
  void Clear();
  // Selects the entry (-1: none) and makes its unit the current one.
  void Select(dao::Database& db, int index);
  // Selects again the entry that the last refill selected.
  void SelectInitial(dao::Database& db);

  const std::vector<std::string>& Entries() const { return entries_; }
  int Selected() const { return selected_; }
  const std::string& InitialDescription() const { return initialDescription_; }
  const std::string& DefaultDescription() const { return defaultDescription_; }
  int NewItemPosition() const { return newItemPosition_; }
  int StoredUnitPosition() const { return storedUnitPosition_; }
  const std::string& CurrentDescription() const { return currentDescription_; }
  const std::string& CurrentUnitID() const { return currentUnitID_; }
  bool IsChanged() const { return currentDescription_ != initialDescription_; }

 private:
  std::string unitComponent_;
  std::vector<std::string> entries_;
  int selected_ = -1;
  bool newItem_ = false;
  std::string initialDescription_;
  std::string defaultDescription_;
  int newItemPosition_ = -1;
  int storedUnitPosition_ = -1;
  std::string currentDescription_;
  std::string currentUnitID_;
};

// The trimmed description of the default unit: the first row, by GroupFlags from the highest,
// whose GroupFlags share a bit with `groupFlags`; "" when none does.
std::string DefaultUnitDescription(dao::Database& db, const std::string& component, const std::string& unitComponent,
                                   std::int32_t groupFlags);
// The capacity value a refill shows: for a new item the trimmed CapUnitDefault of the first
// tblCAPUNITDEFAULTS row of the component (rowid order) sharing a bit with `groupFlags`; otherwise
// the item's capacity-to-activity factor of `capacityParameter`, the family's (`scenario`'s, else
// BASE's, else the first by scenario). "" for none.
std::string CapUnitValueOf(dao::Database& db, const UnitSource& source, std::int32_t groupFlags,
                           const std::string& capacityParameter, const std::string& scenario);
// The trimmed description of the item's stored unit; "" when it has none.
std::string StoredUnitDescription(dao::Database& db, const std::string& unitComponent, const std::string& item,
                                  const std::optional<std::string>& region);

}  // namespace processes
