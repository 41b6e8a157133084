/*
 * Reads facts about an opened model database into the model: the flags of named sets from
 * tblGROUPS, and whether five library-region tables exist. Both functions that load set flags go
 * through ReadSetFlags, which fills the model's OtherFamilyFlags and returns the first problem it
 * meets. One of them reports that problem, the other drops it. Standard exceptions from the
 * database are caught here and end as a returned error or a warning, so callers don't receive
 * them.
 */
#include "database/global_variables.h"

#include <array>
#include <exception>
#include <optional>
#include <span>
#include <string>

#include "core/error_text.h"
#include "core/set_flags.h"
#include "database/schema_queries.h"
#include "database/universal_settings.h"
#include "platform/prompt/prompt.h"

namespace basGlob {

namespace {

// Ties a set's component and name to the field that takes its flag; the member pointer lets one
// loop fill different fields.
struct SetOfFlag {
  const char* component;
  const char* name;
  std::int32_t database::OtherFamilySetFlags::*flag;
};

// Reads the flag of each set into the model; stops at the first set that is missing (reported with
// number 0 and no description) or at a failure.
std::optional<core::ErrorInfo> ReadSetFlags(database::OpenModel& model, std::span<const SetOfFlag> sets) {
  database::OtherFamilySetFlags& flags = model.OtherFamilyFlags;
  try {
    // One recordset serves the whole list, and opening it inside the try turns a failure to open
    // into a returned error.
    dao::Recordset groups = database::DatabaseOf(model).OpenDynaset("SELECT Component, [Group], Flag FROM tblGROUPS");
    for (const SetOfFlag& set : sets) {
      bool notFound = false;
      // The flag is stored before notFound is tested, so a missing set still overwrites the old
      // value of its own field.
      flags.*set.flag = GetGroupFlag(groups, set.component, set.name, notFound);
      if (notFound) return core::ErrorInfo{};
    }
  } catch (const std::exception& error) {
    return core::ErrorOf(error);
  }
  return std::nullopt;
}

}  // namespace

void SetTechnologyAndCommodityFlags(ui::Prompt& prompt, database::OpenModel& model) {
  // The order decides what a missing set leaves behind: without LTH, the fourth, DMD, PRC and
  // SRCENCP are fresh while ELC, SEP_IMP and SEP_EXP keep their old values.
  static constexpr std::array<SetOfFlag, 7> kSets = {{
      {"T", "DMD", &database::OtherFamilySetFlags::DMD},
      {"T", "PRC", &database::OtherFamilySetFlags::PRC},
      {"T", "SRCENCP", &database::OtherFamilySetFlags::SRCENCP},
      {"E", "LTH", &database::OtherFamilySetFlags::LTH},
      {"E", "ELC", &database::OtherFamilySetFlags::ELC},
      {"T", "SEP_IMP", &database::OtherFamilySetFlags::SEP_IMP},
      {"T", "SEP_EXP", &database::OtherFamilySetFlags::SEP_EXP},
  }};
  const std::optional<core::ErrorInfo> problem = ReadSetFlags(model, kSets);
  if (!problem) return;
  prompt.Say("Unexpected error in basGlob SetTechnologyAndCommodityFlags: " + std::to_string(problem->number) + " " +
                 problem->description + "\nZORVEL database is corrupted! Contact Veltrane.",
             ui::Buttons::OK, ui::Icon::Critical);
}

void SetUnitKindSetFlags(database::OpenModel& model) {
  static constexpr std::array<SetOfFlag, 4> kSets = {{
      {"T", "DMD", &database::OtherFamilySetFlags::DMD},
      {"T", "PRC", &database::OtherFamilySetFlags::PRC},
      {"E", "LTH", &database::OtherFamilySetFlags::LTH},
      {"E", "ELC", &database::OtherFamilySetFlags::ELC},
  }};
  // Also resets SRCENCP, SEP_IMP and SEP_EXP, which this list doesn't load.
  model.OtherFamilyFlags = {};
  // Each set is passed as a list of one, so a missing set ends only its own call and the next one
  // is still read.
  for (const SetOfFlag& set : kSets) ReadSetFlags(model, {&set, 1});
}

void UpdateDatabaseDMDandPRC_CommUnits(ui::Prompt& prompt, dao::Database& database) {
  try {
    database.Execute("UPDATE tblUnitConflictCheck SET AdviseUser = True");
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt, "Error in basGlob_UpdateDatabaseDMDandPRC_CommUnits: " + std::to_string(info.number) +
                                  " " + info.description + ". Contact Veltrane!");
  }
}

bool IsLibraryRegionDatabaseAndSetGlobalBooleans(ui::Prompt& prompt, database::OpenModel& model) {
  static constexpr std::array<const char*, 5> kLibraryRegionTables = {
      "tblLibraryItemsTemp", "tblMapOperatorParamsToTIMESParams", "tblTIMESToOperatorParameterTDataTemp",
      "tblTIMESToOperatorParameterTIDDataTemp", "tblParamOperatorParams"};
  bool hasAll = true;
  try {
    const dao::Database& database = database::DatabaseOf(model);
    for (const char* table : kLibraryRegionTables)
      if (!TableExists(database, table)) {
        hasAll = false;
        break;
      }
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt, "Error in basGlob::IsLibraryRegionDatabaseAndSetGlobalBooleans: " +
                                  std::to_string(info.number) + " " + info.description);
    return false;
  }
  model.LibraryRegionDatabase = hasAll;
  model.RelatedCaseBatchesEnabled = false;
  model.DerivedEmissionsEnabled = false;
  return hasAll;
}

}  // namespace basGlob
