#include "items/deletion_entry_points.h"

#include "core/program_state.h"
#include "database/current_model.h"
#include "database/scenario_lookups.h"
#include "items/command_transaction.h"
#include "items/item_delete_command.h"
#include "items/item_deletion_texts.h"
#include "platform/prompt/prompt.h"
#include "scenarios/selection/current_selection.h"
#include "selector/selector_state.h"
#include "timeslices/deletion_confirmations.h"
#include "timeslices/season_time_of_day_deletion.h"

namespace items {

namespace {

// The tab's selection as (region, time slices) pairs.
modNewTimeSliceTIMES::TimeSliceSelection SelectedTimeSlices(const selector::SelectorState& state) {
  modNewTimeSliceTIMES::TimeSliceSelection selection;
  for (const auto& regionItems : state.mcolRegionItemsSelected)
    if (!regionItems.item.empty())
      selection.push_back({regionItems.item[0], {regionItems.item.begin() + 1, regionItems.item.end()}});
  return selection;
}

// `baseRefused`: the command itself refuses while another scenario than BASE is edited (the TIMES
// family's Delete command has refused already).
void DeleteSelectedTimeSlices(DeletionTab& tab, const std::string& procedure, const TimeSliceDeletion& confirmAndDelete,
                              bool baseRefused) {
  if (!tab.State().IsOnTimeSliceTab()) return;
  if (core::State().DataMode != selector::kEditData) {
    ui::CurrentPrompt().Show(TimeSliceEditModeRefusal());
    return;
  }
  if (baseRefused && scenarios::CurrentSelection().EditScenarioName() != "BASE") {
    ui::CurrentPrompt().Show(TimeSliceBaseRefusal());
    return;
  }
  ui::BusyCursor busy;
  const modNewTimeSliceTIMES::TimeSliceSelection selection = SelectedTimeSlices(tab.State());
  const bool deleted = InOneTransaction("CSelector::" + procedure, [&](std::string&) {
    return confirmAndDelete(database::ModelDatabase(), selection) &&
           basGlob::StampScenarioModified(scenarios::CurrentSelection().EditScenarioName());
  });
  if (deleted) tab.ChangeGroup();
}

}  // namespace

void DeleteTimeSliceItemsTIMES(DeletionTab& tab) {
  DeleteTimeSliceItemsTIMES(tab, database::Model().Flags.SameTimeSlicesInEveryRegion
                                     ? modNewTimeSliceTIMES::ConfirmAndDeleteTimeSliceItemsTIMESRegIndependent
                                     : modNewTimeSliceTIMES::ConfirmAndDeleteTimeSliceItemsTIMES);
}

void DeleteTimeSliceItemsTIMES(DeletionTab& tab, const TimeSliceDeletion& confirmAndDelete) {
  DeleteSelectedTimeSlices(tab, "DeleteTimeSliceItemsTIMES", confirmAndDelete, false);
}

void DeleteTimeSliceItems(DeletionTab& tab) {
  DeleteTimeSliceItems(tab, [](dao::Database&, const modNewTimeSliceTIMES::TimeSliceSelection& selection) {
    return modNewTimeSlice::ConfirmAndDeleteTimeSliceItems(database::Model(), selection);
  });
}

void DeleteTimeSliceItems(DeletionTab& tab, const TimeSliceDeletion& confirmAndDelete) {
  DeleteSelectedTimeSlices(tab, "DeleteTimeSliceItems", confirmAndDelete, true);
}

}  // namespace items
