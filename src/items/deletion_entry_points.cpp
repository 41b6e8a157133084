/*
 * Both families' time slice deletions run through one shared function. It checks the tab, the data
 * mode and, for one family, that BASE is edited; then it collects the selection and runs
 * confirmation, deletion and stamp in one transaction. The entry points differ in the procedure
 * name used for error messages, in the BASE check and in the deletion they pass in, which the
 * overloads with a third argument let a caller replace.
 */
#include "items/deletion_entry_points.h"

#include "database/scenario_lookups.h"
#include "items/command_transaction.h"
#include "items/item_delete_command.h"
#include "items/item_deletion_texts.h"
#include "platform/prompt/prompt.h"
#include "scenarios/selection/selection.h"
#include "selector/selector_state.h"
#include "services/services.h"
#include "timeslices/deletion_confirmations.h"
#include "timeslices/season_time_of_day_deletion.h"

namespace items {

namespace {

// The tab's selection as (region, time slices) pairs.
modNewTimeSliceTIMES::TimeSliceSelection SelectedTimeSlices(const selector::SelectorState& state) {
  modNewTimeSliceTIMES::TimeSliceSelection selection;
  // The first element is the region and the rest are its time slices: {"R1", "S", "W"} becomes
  // ("R1", {"S", "W"}). An empty entry is skipped, since both item[0] and begin() + 1 need an
  // element.
  for (const auto& regionItems : state.mcolRegionItemsSelected)
    if (!regionItems.item.empty())
      selection.push_back({regionItems.item[0], {regionItems.item.begin() + 1, regionItems.item.end()}});
  return selection;
}

// `baseRefused`: the command itself refuses while another scenario than BASE is edited (the TIMES
// family's Delete command has refused already).
void DeleteSelectedTimeSlices(const CommandSubject& subject, DeletionTab& tab, const std::string& procedure,
                              const TimeSliceDeletion& confirmAndDelete, bool baseRefused) {
  // On another tab nothing happens and nothing is said, unlike the refusals below, which tell the
  // user why.
  if (!tab.State().IsOnTimeSliceTab()) return;
  ui::Prompt& prompt = subject.services.Prompt();
  if (subject.dataMode != selector::kEditData) {
    prompt.Show(TimeSliceEditModeRefusal());
    return;
  }
  const std::string& edited = subject.selection.EditScenarioName();
  if (baseRefused && edited != "BASE") {
    prompt.Show(TimeSliceBaseRefusal());
    return;
  }
  ui::BusyCursor busy(prompt);
  const modNewTimeSliceTIMES::TimeSliceSelection selection = SelectedTimeSlices(tab.State());
  dao::Database& db = database::DatabaseOf(subject.model);
  const bool deleted = InOneTransaction(prompt, db, "CSelector::" + procedure, [&](std::string&) {
    // The stamp is tried only after a deletion. If the user declines or the stamp fails, the
    // result is false and everything is rolled back, so no deletion is kept without its stamp.
    return confirmAndDelete(db, selection) && basGlob::StampScenarioModified(db, edited);
  });
  // Rebuilt after the commit; after a refusal or failure the tab keeps its list and selection.
  if (deleted) tab.ChangeGroup();
}

}  // namespace

void DeleteTimeSliceItemsTIMES(const CommandSubject& subject, DeletionTab& tab) {
  const bool everyRegion = subject.model.Flags.SameTimeSlicesInEveryRegion;
  // The lambda runs before this call returns, so holding the prompt by reference is enough.
  DeleteTimeSliceItemsTIMES(
      subject, tab,
      [everyRegion, &prompt = subject.services.Prompt()](dao::Database& db,
                                                         const modNewTimeSliceTIMES::TimeSliceSelection& selection) {
        return everyRegion
                   ? modNewTimeSliceTIMES::ConfirmAndDeleteTimeSliceItemsTIMESRegIndependent(prompt, db, selection)
                   : modNewTimeSliceTIMES::ConfirmAndDeleteTimeSliceItemsTIMES(prompt, db, selection);
      });
}

void DeleteTimeSliceItemsTIMES(const CommandSubject& subject, DeletionTab& tab,
                               const TimeSliceDeletion& confirmAndDelete) {
  DeleteSelectedTimeSlices(subject, tab, "DeleteTimeSliceItemsTIMES", confirmAndDelete, false);
}

void DeleteTimeSliceItems(const CommandSubject& subject, DeletionTab& tab) {
  const database::OpenModel& model = subject.model;
  DeleteTimeSliceItems(subject, tab,
                       [&model, &prompt = subject.services.Prompt()](
                           dao::Database&, const modNewTimeSliceTIMES::TimeSliceSelection& selection) {
                         // Works on the open model instead of the database argument; the
                         // transaction's database is drawn from that same model.
                         return modNewTimeSlice::ConfirmAndDeleteTimeSliceItems(prompt, model, selection);
                       });
}

void DeleteTimeSliceItems(const CommandSubject& subject, DeletionTab& tab, const TimeSliceDeletion& confirmAndDelete) {
  DeleteSelectedTimeSlices(subject, tab, "DeleteTimeSliceItems", confirmAndDelete, true);
}

}  // namespace items
