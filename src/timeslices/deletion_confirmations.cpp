#include "timeslices/deletion_confirmations.h"

#include "platform/prompt/prompt.h"
#include "timeslices/deletion_prompts.h"
#include "timeslices/global_region.h"
#include "timeslices/time_slice_order.h"

namespace modNewTimeSliceTIMES {

namespace {

constexpr const char* kOnlyGlobalTitle = "Deletion of Global Region TimeSlice(s) not allowed";
constexpr const char* kOnlyAnnualTitle = "Deletion of Annual TimeSlice(s) not allowed";

bool Confirmed(const std::string& text, const std::string& title) {
  return ui::CurrentPrompt().Say(text, ui::Buttons::OKCancel, ui::Icon::Exclamation, title, 2) == ui::Answer::OK;
}

void Refuse(const std::string& text, const std::string& title) {
  ui::CurrentPrompt().Say(text, ui::Buttons::OK, ui::Icon::Information, title);
}

// The deletion and its follow-up in one savepoint: a step that fails has shown its message, and
// every step is undone.
template <typename Work>
bool InOneSavepoint(dao::Database& db, Work&& work) {
  dao::TransactionGuard savepoint(db);
  if (!work()) {
    savepoint.Rollback();
    return false;
  }
  savepoint.Commit();
  return true;
}

}  // namespace

bool ConfirmAndDeleteTimeSliceItemsTIMES(dao::Database& db, const TimeSliceSelection& selection) {
  const TimeSliceDeletionPrompt prompt = BuildTimeSliceDeletionPrompt(db, selection);
  if (prompt.onlyGlobal || prompt.onlyAnnual) {
    Refuse(prompt.text, prompt.onlyGlobal ? kOnlyGlobalTitle : kOnlyAnnualTitle);
    return false;
  }
  if (!Confirmed(prompt.text, "Confirm Deletion of selected TimeSlices")) return false;
  return InOneSavepoint(db, [&] {
    return CarryOutDeleteOfTimeSliceItemsTIMES(db, DeletableTimeSlices(selection)) &&
           DeleteSuperfluousGlobalRegionTimeSlices(db) && ShuffleUpAllTSOrders(db);
  });
}

bool ConfirmAndDeleteTimeSliceItemsTIMESRegIndependent(dao::Database& db, const TimeSliceSelection& selection) {
  const TimeSliceDeletionPrompt prompt = BuildTimeSliceDeletionPromptRegIndependent(db, selection);
  if (prompt.onlyGlobal || prompt.names.empty()) {
    Refuse(prompt.text, prompt.onlyGlobal ? kOnlyGlobalTitle : kOnlyAnnualTitle);
    return false;
  }
  if (!Confirmed(prompt.text, "Confirm Deletion of selected TimeSlices IN ALL REGIONS")) return false;
  return InOneSavepoint(db, [&] {
    return CarryOutDeleteOfTimeSliceItemsTIMESRegIndependent(db, prompt.names) && ShuffleUpAllTSOrders(db);
  });
}

}  // namespace modNewTimeSliceTIMES
