#include "session/set_global_variables.h"

#include <exception>

#include "core/error_text.h"
#include "core/file_locations.h"
#include "core/program_state.h"
#include "core/sql_lookups.h"
#include "core/universal_settings.h"
#include "database/global_variables.h"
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
      SetUnitKindSetFlags();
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

}  // namespace basGlob
