/*
 * Fills the model's program-wide flags, constants and folders from the settings table and the
 * program's family. SetGlobalVariables makes its assignments in groups, each run through
 * RunReported, which turns an exception into a message so that the next group still runs. A group
 * that fails part of the way keeps what it had already set.
 */
#include "session/set_global_variables.h"

#include <exception>

#include "core/error_text.h"
#include "database/file_locations.h"
#include "database/global_variables.h"
#include "database/sql_lookups.h"
#include "database/universal_settings.h"
#include "filters/default_items_filter.h"
#include "platform/prompt/prompt.h"

namespace basGlob {

namespace {

constexpr double kReservedSetFlag = 1073741824;

template <class Step>
void RunReported(ui::Prompt& prompt, Step step) {
  try {
    step();
  } catch (const std::exception& error) {
    prompt.Say(core::UnexpectedErrorText("basGlob::SetGlobalVariables", error));
  }
}

bool SettingIsTrue(database::OpenModel& model, const char* key) {
  return IsTrueText(GetTblUniversalValue(model, key));
}

void SetExtractColumnDisplayModes(database::OpenModel& model, bool times) {
  // Mode 1 throughout, then the exceptions: entry 5 is 0 for either family, and entries 10 and 11
  // are 0 outside TIMES. The trade modes keep 1 in those three.
  model.ExtractColumnDisplayModes.fill(1);
  model.ExtractColumnDisplayModesTrade.fill(1);
  model.ExtractColumnDisplayModes[0] = model.ExtractColumnDisplayModesTrade[0] = 0;  // unused entry
  model.ExtractColumnDisplayModes[5] = 0;
  if (!times) model.ExtractColumnDisplayModes[10] = model.ExtractColumnDisplayModes[11] = 0;
}

}  // namespace

void SetGlobalVariables(ui::Prompt& prompt, database::OpenModel& model, core::Settings& settings) {
  const bool times = core::IsTimesFamily(settings.Family);
  RunReported(prompt, [&] { model.ReservedSetFlag = kReservedSetFlag; });
  RunReported(prompt, [&] {
    model.Flags.SameTimeSlicesInEveryRegion = SettingIsTrue(model, "SameTimeSlicesInEveryRegion");
    model.Flags.FlexTSLAware = SettingIsTrue(model, "FlexTSLAware");
    model.Flags.BiTradeTabAware = SettingIsTrue(model, "BiTradeTabAware");
  });
  // Must follow the group that reads FlexTSLAware. A TIMES program sets the storage flags alone,
  // and the other family sets its time slice flags only for a database with FlexTSLAware.
  RunReported(prompt, [&] {
    if (times)
      model.StorageProcessSetFlags = {1048576, 2048, 524288};
    else if (model.Flags.FlexTSLAware)
      model.OtherFamilyTimeSliceLevelFlags = {2, 4, 8, 32, 64};
  });
  RunReported(prompt, [&] {
    model.Flags.RATRULEAware = SettingIsTrue(model, "RATRULEAware");
    if (model.Flags.RATRULEAware)
      modItemsFilterManagement::AddDefaultTechItemsFiltersToDatabaseIfNotPresent(
          prompt, database::DatabaseOf(model), model.Flags.NewGroup);
  });
  RunReported(prompt, [&] { model.RuleBasedConstraintSetFlag = times ? 8192 : 8; });
  RunReported(prompt, [&] { SetFileLocations(prompt, model, settings, times); });
  // TIMES uses a fixed SrcencpSetFlag of 1, while the other family takes it from the Flag column
  // of the SRCENCP group in the open database.
  RunReported(prompt, [&] {
    if (times) {
      model.CaseMilestoneYearsInUse = true;
      model.SrcencpSetFlag = 1;
      SetUnitKindSetFlags(model);
      return;
    }
    SetTechnologyAndCommodityFlags(prompt, model);
    model.CaseMilestoneYearsInUse = false;
    model.SrcencpSetFlag =
        LookupValue(database::DatabaseOf(model), "tblGroups", "Group", dao::Value("SRCENCP"), "Flag").ToInt32();
  });
  RunReported(prompt, [&] {
    model.BatchRunCount = 0;
    model.CurrentRowCompOption = "Show All Rows";
  });
  RunReported(prompt, [&] { SetExtractColumnDisplayModes(model, times); });
}

}  // namespace basGlob
