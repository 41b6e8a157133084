/*
 * Finds units for imported items and appends them to the caller's ItemUnits. The two ListUtils
 * functions scan the default rows of one component and accept a row when its flags overlap the
 * item's; they position on the first row and walk on while the component stays the same, so they
 * depend on the rows being grouped by component. The modNewImportExcel functions instead look up
 * the default row of one particular set. Lookups move the current row of the run's recordsets, and
 * problems end up in the run's log and bad-record count.
 */
#include "exchange/item_unit_defaults.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "core/error_text.h"
#include "core/line_break.h"

namespace ListUtils {

namespace {

constexpr std::int32_t kNoCapacityReportBit = 16;

std::string NearRecord(const exchange::ImportRun& run) { return " near record " + std::to_string(run.RecordNumber); }

// An entry of lines, followed by an empty line; one more bad record.
void LogWarning(exchange::ImportRun& run, const std::string& text) {
  run.Log.Write(text + kLineBreak);
  ++run.BadRecordCount;
}

std::string ItemInRegion(std::string_view item, std::string_view region) {
  return "Item " + std::string(item) + " in Region " + std::string(region);
}

// Positions the defaults on the component's first row; False when it has none.
bool FindComponentRows(dao::Recordset& defaults, std::string_view component) {
  // With no rows at all, the search is skipped and the component counts as having none.
  if (defaults.RecordCount() == 0) return false;
  defaults.FindFirst("Component = ?", {dao::Value(component)});
  return !defaults.NoMatch();
}

// Ends a scan at the first row of another component. Eof is tested first because past the last row
// there is no current row to read.
bool OnComponentRow(const dao::Recordset& defaults, std::string_view component) {
  return !defaults.Eof() && defaults.Get("Component").TextOr() == component;
}

}  // namespace

int GetUnitDefaults(exchange::ImportRun& run, exchange::ItemUnits& units, std::string_view component,
                    std::string_view region, std::string_view item, std::int32_t groupFlags) {
  // The size on entry lets a failure drop just the units appended here, and keeps units the item
  // already had out of the returned count.
  const std::size_t before = units.List.size();
  try {
    dao::Recordset& defaults = run.UnitDefaults();
    if (!FindComponentRows(defaults, component)) return 0;
    for (; OnComponentRow(defaults, component); defaults.MoveNext()) {
      // One shared bit is enough: a row with flags 6 suits an item with flags 4 (6 & 4 = 4) but
      // not one with flags 1 (6 & 1 = 0).
      if ((defaults.Get("GroupFlags").ToInt32() & groupFlags) == 0) continue;
      // An item holds one unit of each unit component: the row of its largest set counts (an
      // electricity carrier that is also a heat carrier matches both sets' rows).
      if (units.Has(defaults.Get("UnitComponent").TextOr())) continue;
      // Tested after the duplicate check, so a further row for a unit component already taken does
      // not count against the limit. The exception goes to the catch below, which undoes the
      // partial list.
      if (units.Count() == exchange::ItemUnits::kMaxUnits)
        throw std::out_of_range("Subscript out of range: more than 3 unit defaults match");
      units.List.push_back({defaults.Get("UnitComponent").TextOr(), defaults.Get("UnitDefault").TextOr()});
    }
  } catch (const std::exception& error) {
    // Back to the size on entry: the item gets its whole set of defaults or none of them.
    units.List.resize(before);
    LogWarning(run, "Unexpected error in Listutils - GetUnitDefaults" + NearRecord(run) + ": " + kLineBreak +
                        core::ErrorOf(error).description + kLineBreak + "Failed attempt to specify Unit Defaults for " +
                        ItemInRegion(item, region) + " with no Units specified in the ImportScenario file.");
    return 0;
  }
  const int taken = static_cast<int>(units.List.size() - before);
  if (taken == 0)
    LogWarning(run, "Unable to specify Unit Defaults for " + ItemInRegion(item, region) + NearRecord(run) + ": " +
                        kLineBreak + "Check that Set Memberships for this Item are valid.");
  return taken;
}

// Scans like GetUnitDefaults, but the first matching row decides and ends the scan, whatever its
// value.
double GetCapunitDefault(exchange::ImportRun& run, std::string_view component, std::string_view region,
                         std::string_view item, std::int32_t groupFlags) {
  double result = 0;
  try {
    dao::Recordset& defaults = run.CapunitDefaults();
    if (!FindComponentRows(defaults, component)) return 0;
    for (; OnComponentRow(defaults, component); defaults.MoveNext()) {
      if ((defaults.Get("GroupFlags").ToInt32() & groupFlags) == 0) continue;
      const dao::Value value = defaults.Get("CapUnitDefault");
      // A Null default is made a failure, so the catch logs it as an error instead of letting it
      // pass as a plain 0.
      if (value.IsNull()) throw std::runtime_error("Invalid use of Null");
      result = value.ToDouble();
      break;
    }
  } catch (const std::exception& error) {
    LogWarning(run, "Unexpected error in Listutils - GetCapunitDefault" + NearRecord(run) + ": " + kLineBreak +
                        core::ErrorOf(error).description + kLineBreak +
                        "Failed attempt to specify CAPUNIT Default for " + ItemInRegion(item, region) +
                        " with no Units specified in the ImportScenario file.");
    return 0;
  }
  // A matching row whose default is 0 looks the same here as no matching row, and both lead to
  // this warning. Components without rows have returned earlier and do not reach it.
  if (result == 0 && (groupFlags & kNoCapacityReportBit) == 0)
    LogWarning(run, "Unable to specify CAPUNIT Default for " + ItemInRegion(item, region) + NearRecord(run) + ": " +
                        kLineBreak + "Check that Set Memberships for this Item are valid.");
  return result;
}

}  // namespace ListUtils

namespace modNewImportExcel {

namespace {

// The flag counts only together with its component, so the bit of a carrier set on a component
// other than "E" does not make a carrier. A set flag of 0 matches no item.
bool InSet(std::string_view component, std::string_view required, std::int32_t groupFlags, std::int32_t setFlag) {
  return component == required && (groupFlags & setFlag) != 0;
}

// Appends the unit unless the item has its unit component; False, with a warning, when it does not
// fit.
bool AppendUnit(exchange::ImportRun& run, exchange::ItemUnits& units, const exchange::ItemUnit& unit,
                std::string_view item, std::string_view region, int& added) {
  // A unit component already present counts as success without raising `added`. Because this comes
  // before the limit test, a full list that has the component gives no warning.
  if (units.Has(unit.UnitComponent)) return true;
  if (units.Count() == exchange::ItemUnits::kMaxUnits) {
    run.Log.Write("Warning: Unable to add the " + unit.UnitComponent + " unit " + unit.UnitId + " to " +
                  std::string(item) + " in region " + std::string(region) + ": an item holds at most 3 units.\r\n");
    ++run.BadRecordCount;
    return false;
  }
  units.List.push_back(unit);
  ++added;
  return true;
}

int AddCarrierUnits(exchange::ImportRun& run, exchange::ItemUnits& units, std::string_view component,
                    std::string_view region, std::string_view item, std::int32_t setFlag, std::string_view kind) {
  std::string activity, capacity;
  dao::Recordset& defaults = run.UnitDefaults();
  // Both defaults are looked up before anything is appended, so a missing TCAP row does not leave
  // the item with a newly added TACT alone.
  const bool activityFound = FindDefaultUnit(defaults, component, setFlag, "TACT", activity);
  const bool capacityFound = FindDefaultUnit(defaults, component, setFlag, "TCAP", capacity);
  if (!activityFound || !capacityFound) {
    run.Log.Write("Warning: Unable to find default TACT/TCAP units for " + std::string(kind) + " Energy Carrier " +
                  std::string(item) + " in region " + std::string(region) + ".\r\n");
    ++run.BadRecordCount;
    return 0;
  }
  int added = 0;
  // TCAP is tried only when TACT is present or was added. An item holding TACT, COMM and USRCON
  // passes the first call unchanged; the second finds three units and warns, and the result is 0.
  if (AppendUnit(run, units, {"TACT", activity}, item, region, added))
    AppendUnit(run, units, {"TCAP", capacity}, item, region, added);
  return added;
}

}  // namespace

bool IsElectricityCarrier(const database::OtherFamilySetFlags& sets, std::string_view component,
                          std::int32_t groupFlags) {
  return InSet(component, "E", groupFlags, sets.ELC);
}
bool IsDistrictHeatCarrier(const database::OtherFamilySetFlags& sets, std::string_view component,
                           std::int32_t groupFlags) {
  return InSet(component, "E", groupFlags, sets.LTH);
}
bool IsDemandDevice(const database::OtherFamilySetFlags& sets, std::string_view component, std::int32_t groupFlags) {
  return InSet(component, "T", groupFlags, sets.DMD);
}
bool IsPrcTechnology(const database::OtherFamilySetFlags& sets, std::string_view component, std::int32_t groupFlags) {
  return InSet(component, "T", groupFlags, sets.PRC);
}

// Compares GroupFlags for equality, unlike the bit test in GetUnitDefaults, so a row whose flags
// combine this set with others is not found. `unitId` keeps its value when the result is false.
bool FindDefaultUnit(dao::Recordset& defaults, std::string_view component, std::int32_t setFlag,
                     std::string_view unitComponent, std::string& unitId) {
  defaults.FindFirst("(Component = ?) AND (GroupFlags = ?) AND (UnitComponent = ?)",
                     {dao::Value(component), dao::Value(setFlag), dao::Value(unitComponent)});
  if (defaults.NoMatch()) return false;
  unitId = defaults.Get("UnitDefault").TextOr();
  return true;
}

int AugmentUnitsByAddingUnusualUnits(exchange::ImportRun& run, exchange::ItemUnits& units, std::string_view component,
                                     std::string_view region, std::string_view item, std::int32_t groupFlags) {
  int added = 0;
  try {
    const database::OtherFamilySetFlags& sets = run.Model.OtherFamilyFlags;
    // The order decides for an item with both the ELC and the LTH bit: it takes the ELC units and
    // returns before the heat test.
    if (IsElectricityCarrier(sets, component, groupFlags))
      return AddCarrierUnits(run, units, component, region, item, sets.ELC, "Electric");
    if (IsDistrictHeatCarrier(sets, component, groupFlags))
      return AddCarrierUnits(run, units, component, region, item, sets.LTH, "District Heat");
    if (IsPrcTechnology(sets, component, groupFlags)) {
      const auto activity = std::find_if(units.List.begin(), units.List.end(),
                                         [](const exchange::ItemUnit& unit) { return unit.UnitComponent == "TACT"; });
      // The activity unit's ID is copied into a new unit before the append, which matters because
      // growing the list can invalidate the `activity` iterator. Without a TACT unit nothing is
      // added and nothing is logged.
      if (activity != units.List.end()) AppendUnit(run, units, {"COMM", activity->UnitId}, item, region, added);
    }
  } catch (const std::exception& error) {
    // The failure ends here, so the item writer goes on with the units the item has instead of
    // rolling back the whole item.
    const core::ErrorInfo info = core::ErrorOf(error);
    run.Log.Write("Unexpected error in modNewImportExcel::AugmentUnitsByAddingUnusualUnits : Error number " +
                  std::to_string(info.number) + "  " + info.description + " Please contact Veltrane!\r\n");
    ++run.BadRecordCount;
  }
  return added;
}

}  // namespace modNewImportExcel
