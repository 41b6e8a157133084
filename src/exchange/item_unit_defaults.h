#pragma once
// Units of imported items: the defaults a new item declared without units takes from
// tblUNITDEFAULTS and tblCAPUNITDEFAULTS, and the further units that electricity and heat carriers
// and processes of the set PRC need. What cannot be found is logged as a warning with one bad
// record; nothing here opens a dialog or writes to the database. The scans read the run's two
// default lookups and rely on their order: tblUNITDEFAULTS by Component, GroupFlags descending,
// UnitComponent, and tblCAPUNITDEFAULTS by Component, GroupFlags.

#include <cstdint>
#include <string>
#include <string_view>

#include "database/open_model.h"
#include "exchange/import_run.h"
#include "exchange/item_record_checks.h"

namespace ListUtils {

// Appends a unit for every default row of the component whose GroupFlags shares a bit with the
// item's flags (rows of larger GroupFlags first) and gives their number. A component with rows of
// which none matches is reported; one without rows is not. More defaults than an item holds is a
// failure: logged, nothing appended, 0.
int GetUnitDefaults(exchange::ImportRun& run, exchange::ItemUnits& units, std::string_view component,
                    std::string_view region, std::string_view item, std::int32_t groupFlags);

// The CapUnitDefault of the first row of the component (smallest GroupFlags first) that shares a
// bit with the item's flags; 0 for none, reported unless the flags hold bit 16.
double GetCapunitDefault(exchange::ImportRun& run, std::string_view component, std::string_view region,
                         std::string_view item, std::int32_t groupFlags);

}  // namespace ListUtils

namespace modNewImportExcel {

// Whether an item of the component with these set memberships is in the other family's set of its
// kind: `sets` are the model's flags of those sets.
bool IsElectricityCarrier(const database::OtherFamilySetFlags& sets, std::string_view component,
                          std::int32_t groupFlags);
bool IsDistrictHeatCarrier(const database::OtherFamilySetFlags& sets, std::string_view component,
                           std::int32_t groupFlags);
bool IsDemandDevice(const database::OtherFamilySetFlags& sets, std::string_view component, std::int32_t groupFlags);
bool IsPrcTechnology(const database::OtherFamilySetFlags& sets, std::string_view component, std::int32_t groupFlags);

// True, with its UnitDefault, when the defaults hold the row (component, set flag, unit component).
bool FindDefaultUnit(dao::Recordset& defaults, std::string_view component, std::int32_t setFlag,
                     std::string_view unitComponent, std::string& unitId);

// Adds to an item's units, behind those it has: TACT and TCAP defaults of the set ELC (or LTH) to an
// electricity (or heat) carrier, COMM with the activity unit's ID to a process of the set
// PRC that has one. A unit
// component the item already has is not added again, and a unit that does not fit the three an
// item holds is a warning. Gives the number added.
int AugmentUnitsByAddingUnusualUnits(exchange::ImportRun& run, exchange::ItemUnits& units, std::string_view component,
                                     std::string_view region, std::string_view item, std::int32_t groupFlags);

}  // namespace modNewImportExcel
