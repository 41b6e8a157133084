#pragma once
// Lookups of one item's set memberships, unit, description and component, and of a parameter's
// global flag. A missing table, or a Null where a number or text is read, raises to the caller.

#include <cstdint>
#include <string>
#include <string_view>

#include "database/open_model.h"
#include "platform/dao/database.h"

namespace ListUtils {

// The GroupFlags of the item's tblSETS row in the scenario, 0 when there is none. `tableSuffix`
// "Library" reads the technology library's tblSETSLibrary.
std::int32_t GetItemGroupFlags(dao::Database& db, std::string_view scenario, std::string_view item,
                               std::string_view region, std::string_view tableSuffix = "");

// The item's Description in tblITEMS, "" when the item is not there.
std::string GetItemDescription(dao::Database& db, std::string_view item, std::string_view region);

// The parameter's IsGlobalParam, read by a Seek that leaves the model's long-lived tblParamData
// recordset on the parameter; False for every parameter when tblParamData lacks the field.
bool IsGlobalParameter(database::OpenModel& model, std::string_view parameter);

}  // namespace ListUtils

namespace basGlob {

// The GroupFlags of the item in the edited scenario, else in BASE; 0 when neither holds a row.
std::int32_t GetItemGroupFlagsInEditScenario(dao::Database& db, std::string_view editScenario, std::string_view item,
                                             std::string_view region);

// The item's UnitID for the unit component, "" when it has none.
std::string GetItemUnitID(dao::Database& db, std::string_view item, std::string_view region,
                          std::string_view unitComponent);

// The description of the item's component, "" when the item is not there.
std::string GetItemComponentDescription(const database::OpenModel& model, std::string_view item,
                                        std::string_view region);

}  // namespace basGlob
