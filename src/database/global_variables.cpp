#include "database/global_variables.h"

#include <array>
#include <exception>
#include <optional>
#include <string>

#include "core/error_text.h"
#include "core/file_locations.h"
#include "core/program_state.h"
#include "core/schema_queries.h"
#include "core/set_flags.h"
#include "core/sql_lookups.h"
#include "core/universal_settings.h"
#include "filters/default_items_filter.h"
#include "platform/prompt/prompt.h"

namespace basGlob {

namespace {

constexpr double kReservedSetFlag = 1073741824;

template <class Step>
void RunReported(Step step) {
  try {
    step();
  } catch (const std::exception& error) {
    ui::CurrentPrompt().Say(core::UnexpectedErrorText("basGlob::SetGlobalVariables", error));
  }
}

bool SettingIsTrue(const char* key) { return IsTrueText(GetTblUniversalValue(key)); }

void SetExtractColumnDisplayModes(core::ProgramState& state) {
  state.ExtractColumnDisplayModes.fill(1);
  state.ExtractColumnDisplayModesTrade.fill(1);
  state.ExtractColumnDisplayModes[0] = state.ExtractColumnDisplayModesTrade[0] = 0;  // unused entry
  state.ExtractColumnDisplayModes[5] = 0;
  if (!core::IsTimesFamily()) state.ExtractColumnDisplayModes[10] = state.ExtractColumnDisplayModes[11] = 0;
}

}  // namespace

void SetGlobalVariables() {
  core::ProgramState& state = core::State();
  const bool times = core::IsTimesFamily();
  RunReported([&] { state.ReservedSetFlag = kReservedSetFlag; });
  RunReported([&] {
    state.Flags.SameTimeSlicesInEveryRegion = SettingIsTrue("SameTimeSlicesInEveryRegion");
    state.Flags.FlexTSLAware = SettingIsTrue("FlexTSLAware");
    state.Flags.BiTradeTabAware = SettingIsTrue("BiTradeTabAware");
  });
  RunReported([&] {
    if (times)
      state.StorageProcessSetFlags = {1048576, 2048, 524288};
    else if (state.Flags.FlexTSLAware)
      state.OtherFamilyTimeSliceLevelFlags = {2, 4, 8, 32, 64};
  });
  RunReported([&] {
    state.Flags.RATRULEAware = SettingIsTrue("RATRULEAware");
    if (state.Flags.RATRULEAware) modItemsFilterManagement::AddDefaultTechItemsFiltersToDatabaseIfNotPresent();
  });
  RunReported([&] { state.RuleBasedConstraintSetFlag = times ? 8192 : 8; });
  RunReported([] { SetFileLocations(); });
  RunReported([&] {
    if (times) {
      state.CaseMilestoneYearsInUse = true;
      state.SrcencpSetFlag = 1;
      return;
    }
    SetTechnologyAndCommodityFlags();
    state.CaseMilestoneYearsInUse = false;
    state.SrcencpSetFlag = LookupValue("tblGroups", "Group", dao::Value("SRCENCP"), "Flag").ToInt32();
  });
  RunReported([&] {
    state.BatchRunCount = 0;
    state.CurrentRowCompOption = "Show All Rows";
  });
  RunReported([&] { SetExtractColumnDisplayModes(state); });
}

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
