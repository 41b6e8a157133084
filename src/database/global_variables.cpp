#include "database/global_variables.h"

#include <array>
#include <exception>
#include <optional>
#include <string>

#include "core/error_text.h"
#include "core/program_state.h"
#include "core/schema_queries.h"
#include "core/set_flags.h"
#include "core/universal_settings.h"
#include "platform/prompt/prompt.h"

namespace basGlob {

void SetTechnologyAndCommodityFlags() {
  struct SetOfFlag {
    const char* component;
    const char* name;
    std::int32_t core::OtherFamilySetFlags::*flag;
  };
  static constexpr std::array<SetOfFlag, 7> kSets = {{
      {"T", "DMD", &core::OtherFamilySetFlags::DMD},
      {"T", "PRC", &core::OtherFamilySetFlags::PRC},
      {"T", "SRCENCP", &core::OtherFamilySetFlags::SRCENCP},
      {"E", "LTH", &core::OtherFamilySetFlags::LTH},
      {"E", "ELC", &core::OtherFamilySetFlags::ELC},
      {"T", "SEP_IMP", &core::OtherFamilySetFlags::SEP_IMP},
      {"T", "SEP_EXP", &core::OtherFamilySetFlags::SEP_EXP},
  }};
  core::OtherFamilySetFlags& flags = core::State().OtherFamilyFlags;
  std::optional<core::ErrorInfo> problem;  // a missing set is reported with number 0 and no description
  try {
    dao::Recordset groups = core::ModelDatabase().OpenDynaset("SELECT Component, [Group], Flag FROM tblGROUPS");
    for (const SetOfFlag& set : kSets) {
      bool notFound = false;
      flags.*set.flag = GetGroupFlag(groups, set.component, set.name, notFound);
      if (notFound) {
        problem = core::ErrorInfo{};
        break;
      }
    }
  } catch (const std::exception& error) {
    problem = core::ErrorOf(error);
  }
  if (!problem) return;
  ui::CurrentPrompt().Say(
      "Unexpected error in basGlob SetTechnologyAndCommodityFlags: " + std::to_string(problem->number) + " " +
          problem->description + "\nZORVEL database is corrupted! Contact Veltrane.",
      ui::Buttons::OK, ui::Icon::Critical);
}

void UpdateDatabaseDMDandPRC_CommUnits() {
  try {
    core::ModelDatabase().Execute("UPDATE tblUnitConflictCheck SET AdviseUser = True");
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning("Error in basGlob_UpdateDatabaseDMDandPRC_CommUnits: " + std::to_string(info.number) + " " +
                      info.description + ". Contact Veltrane!");
  }
}

bool IsLibraryRegionDatabaseAndSetGlobalBooleans() {
  static constexpr std::array<const char*, 5> kLibraryRegionTables = {
      "tblLibraryItemsTemp", "tblMapOperatorParamsToTIMESParams", "tblTIMESToOperatorParameterTDataTemp",
      "tblTIMESToOperatorParameterTIDDataTemp", "tblParamOperatorParams"};
  bool hasAll = true;
  try {
    const dao::Database& database = core::ModelDatabase();
    for (const char* table : kLibraryRegionTables)
      if (!TableExists(database, table)) {
        hasAll = false;
        break;
      }
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning("Error in basGlob::IsLibraryRegionDatabaseAndSetGlobalBooleans: " + std::to_string(info.number) +
                      " " + info.description);
    return false;
  }
  core::ProgramState& state = core::State();
  state.LibraryRegionDatabase = hasAll;
  state.RelatedCaseBatchesEnabled = false;
  state.DerivedEmissionsEnabled = false;
  return hasAll;
}

}  // namespace basGlob
