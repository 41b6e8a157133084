/*
 * Takes a selection through question, answer and deletion. The prompt builders read the database
 * and decide between refusal and question; only an OK leads on to the savepoint in which the
 * deletion steps run. The question is asked before the savepoint opens, so no transaction is held
 * while the user decides.
 */
#include "timeslices/deletion_confirmations.h"

#include "platform/prompt/prompt.h"
#include "timeslices/deletion_prompts.h"
#include "timeslices/global_region.h"
#include "timeslices/time_slice_order.h"

namespace modNewTimeSliceTIMES {

namespace {

constexpr const char* kOnlyGlobalTitle = "Deletion of Global Region TimeSlice(s) not allowed";
constexpr const char* kOnlyAnnualTitle = "Deletion of Annual TimeSlice(s) not allowed";

bool Confirmed(ui::Prompt& prompt, const std::string& text, const std::string& title) {
  // Every answer but OK counts as a no.
  return prompt.Say(text, ui::Buttons::OKCancel, ui::Icon::Exclamation, title, 2) == ui::Answer::OK;
}

void Refuse(ui::Prompt& prompt, const std::string& text, const std::string& title) {
  prompt.Say(text, ui::Buttons::OK, ui::Icon::Information, title);
}

// The deletion and its follow-up in one savepoint: a step that fails has shown its message, and
// every step is undone.
template <typename Work>
bool InOneSavepoint(dao::Database& db, Work&& work) {
  // The work reports failure by returning false, so a step added to it must pass its own failure
  // on, or the steps before it would be committed.
  dao::TransactionGuard savepoint(db);
  if (!work()) {
    savepoint.Rollback();
    return false;
  }
  savepoint.Commit();
  return true;
}

}  // namespace

bool ConfirmAndDeleteTimeSliceItemsTIMES(ui::Prompt& prompt, dao::Database& db, const TimeSliceSelection& selection) {
  const TimeSliceDeletionPrompt deletion = BuildTimeSliceDeletionPrompt(db, selection);
  // An all-global selection sets onlyGlobal alone, so the flag also picks the matching title.
  if (deletion.onlyGlobal || deletion.onlyAnnual) {
    Refuse(prompt, deletion.text, deletion.onlyGlobal ? kOnlyGlobalTitle : kOnlyAnnualTitle);
    return false;
  }
  if (!Confirmed(prompt, deletion.text, "Confirm Deletion of selected TimeSlices")) return false;
  return InOneSavepoint(db, [&] {
    // The && chain stops at the first failure. Renumbering comes last, so that it sees the rows
    // left after both deletions.
    return CarryOutDeleteOfTimeSliceItemsTIMES(prompt, db, DeletableTimeSlices(selection)) &&
           DeleteSuperfluousGlobalRegionTimeSlices(prompt, db) && ShuffleUpAllTSOrders(prompt, db);
  });
}

bool ConfirmAndDeleteTimeSliceItemsTIMESRegIndependent(ui::Prompt& prompt, dao::Database& db,
                                                       const TimeSliceSelection& selection) {
  const TimeSliceDeletionPrompt deletion = BuildTimeSliceDeletionPromptRegIndependent(db, selection);
  // An empty names list means that nothing may be deleted. onlyGlobal leaves the list empty too,
  // so it is tested again for the title.
  if (deletion.onlyGlobal || deletion.names.empty()) {
    Refuse(prompt, deletion.text, deletion.onlyGlobal ? kOnlyGlobalTitle : kOnlyAnnualTitle);
    return false;
  }
  if (!Confirmed(prompt, deletion.text, "Confirm Deletion of selected TimeSlices IN ALL REGIONS")) return false;
  return InOneSavepoint(db, [&] {
    // Passes the names gathered while the prompt was built, so what is deleted is what that query
    // found, and in this variant no _GLOBAL clean-up follows.
    return CarryOutDeleteOfTimeSliceItemsTIMESRegIndependent(prompt, db, deletion.names) &&
           ShuffleUpAllTSOrders(prompt, db);
  });
}

}  // namespace modNewTimeSliceTIMES
