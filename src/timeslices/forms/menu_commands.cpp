/*
 * Carries out the time-slice menu commands and registers them by menu entry name. Three of them
 * first test the model family and, outside TIMES, only open a run template through a hook. The
 * others work through the database, the dialogs and the window's hooks. After a change to the
 * global time slices or their order, the timeSlicesChanged hook is called so that the window can
 * follow.
 */
#include "timeslices/forms/menu_commands.h"

#include <optional>
#include <utility>

#include "core/settings.h"
#include "database/open_model.h"
#include "services/services.h"
#include "timeslices/forms/frm_edit_global_ts_order.h"
#include "timeslices/forms/frm_export_time_slice_settings.h"
#include "timeslices/global_region.h"
#include "timeslices/home_commands.h"

namespace timeslices {

void mnuCheckIntegrityOfTimeSlices_Click(const services::CommandContext& window, const WindowHooks& hooks) {
  if (core::IsTimesFamily(window.settings.Family))
    modNewTimeSliceTIMES::CheckTimeSliceIntegrity(window.services.Prompt(), window.services.Launcher(), window.model(),
                                                  window.settings);
  else
    hooks.editTemplate("RegionTemplate.RPT");
}

// Three outcomes are possible: rebuilt, which is confirmed; differing levels, which is explained
// with the message the check filled in; and same levels but a failed rebuild, for which this
// function adds no message.
void mnuGenerateGlobalTimeSlices_Click(const services::CommandContext& window, const WindowHooks& hooks) {
  if (!core::IsTimesFamily(window.settings.Family)) {
    hooks.editTemplate("RegionTemplate.SLV");
    return;
  }
  ui::Prompt& prompt = window.services.Prompt();
  std::string message;
  bool sameLevels = false;
  bool rebuilt = false;
  {
    // The block ends the busy cursor before a message box waits for the user. Both flags are
    // declared outside because the messages depend on them.
    ui::BusyCursor busy(prompt);
    sameLevels = modNewTimeSliceTIMES::CheckTSNameAtSameLevelInEveryRegion(database::DatabaseOf(window.model()), message);
    // The rebuild runs only after the check succeeds, since a name found at two levels has no
    // single level in the global region.
    if (sameLevels)
      rebuilt = modNewTimeSliceTIMES::RebuildGlobalRegionTimeSlices(prompt, database::DatabaseOf(window.model()),
                                                                    core::IsTimesFamily(window.settings.Family),
                                                                    window.model().Flags.SameTimeSlicesInEveryRegion);
    if (rebuilt) hooks.timeSlicesChanged();
  }
  if (rebuilt) {
    ui::Inform(prompt, "Global Region TimeSlices have been generated from Region TimeSlices.");
  } else if (!sameLevels) {
    ui::Inform(
        prompt,
        message +
            "\r\n\r\nIt is only possible to generate Global Region TimeSlices from Region TimeSlices if each TimeSlice "
            "Name occurs at the same TimeSlice Level in every Region in which that Name occurs.");
  }
}

void mnuEditGlobalTSOrder_Click(const services::CommandContext& window, const WindowHooks& hooks) {
  if (!core::IsTimesFamily(window.settings.Family)) {
    hooks.editTemplate("RUNRPT.INC");
    return;
  }
  ui::Prompt& prompt = window.services.Prompt();
  const std::optional<GlobalTimeSliceOrder> order = ShowEditGlobalTSOrder(prompt, database::DatabaseOf(window.model()));
  if (!order) return;
  // The three levels are stored together or not at all; a level without time slices has nothing to
  // store.
  {
    dao::Database& db = database::DatabaseOf(window.model());
    // A return before Commit drops everything written so far: if the seasonal order is stored and
    // the weekly one fails, the seasonal order is undone too. The hook has already warned the user
    // by then.
    dao::TransactionGuard transaction(db);
    // The pairs hold pointers into order, which outlives the loop, so the lists are not copied.
    for (const auto& [timeSlices, parameter] : {std::pair{&order->Season, "TS_ORD_SEASON"},
                                               {&order->Weekly, "TS_ORD_WEEKLY"},
                                               {&order->DayNite, "TS_ORD_DAYNITE"}})
      if (!timeSlices->empty() && !hooks.saveOrder(prompt, db, *timeSlices, parameter)) return;
    transaction.Commit();
  }
  // Called after the transaction's block has closed, so the window reads the committed order.
  hooks.timeSlicesChanged();
  ui::Inform(prompt,
             "The Global TimeSlice Order for this database, used to order TimeSlices in SET ALL_TS, has been updated.");
}

// The hook works on whichever scenario is editable, so the test for BASE must come first. The
// comparison is exact, including letter case.
void mnuEditRestoreMissingZYs_Click(const services::CommandContext& window, const WindowHooks& hooks) {
  if (hooks.editScenario() == "BASE") {
    hooks.restoreMissingZYs();
    return;
  }
  window.services.Prompt().Say(
      "You can only restore missing Season-Time of Day TimeSlices when the BASE scenario is editable!", ui::Buttons::OK,
      ui::Icon::Exclamation, "Not Editing BASE scenario!");
}

// Each handler keeps its own copy of the context, and of the hooks where it uses them, since it
// runs long after this call returns. model() is called when the command runs, not at registration.
void RegisterCommands(services::CommandTable& table, const services::CommandContext& window, const WindowHooks& hooks) {
  table.Add({"mnuFileExportTimeSliceSettings"}, [window] {
    ShowExportTimeSliceSettings(window.services.Prompt(), window.model(), window.settings.WorkFolder);
  });
  table.Add({"mnuCheckIntegrityOfTimeSlices"}, [window, hooks] { mnuCheckIntegrityOfTimeSlices_Click(window, hooks); });
  table.Add({"mnuGenerateGlobalTimeSlices"}, [window, hooks] { mnuGenerateGlobalTimeSlices_Click(window, hooks); });
  table.Add({"mnuEditGlobalTSOrder"}, [window, hooks] { mnuEditGlobalTSOrder_Click(window, hooks); });
  table.Add({"mnuEditRestoreMissingZYs"}, [window, hooks] { mnuEditRestoreMissingZYs_Click(window, hooks); });
}

}  // namespace timeslices
