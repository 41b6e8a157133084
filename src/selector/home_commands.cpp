/*
 * Restores missing season-time of day time slices inside one transaction and tells the user the
 * outcome. The first overload wraps the open model in a restore callback and passes it to the
 * second, which does the work. The list is rebuilt and success announced only after the commit.
 */
#include "selector/home_commands.h"

#include <exception>
#include <stdexcept>

#include "core/error_text.h"
#include "database/open_model.h"
#include "database/scenario_lookups.h"
#include "platform/prompt/prompt.h"
#include "selector/data_page_port.h"
#include "timeslices/season_time_of_day.h"

namespace selector {

void RestoreMissingZYsRegIndependent(ui::Prompt& prompt, DataPagePort& page, const database::OpenModel& model,
                                     const std::string& editScenario) {
  // The callback ignores the database it is handed and works through the model; the transaction is
  // opened on that same model's database.
  RestoreMissingZYsRegIndependent(
      prompt, page, database::DatabaseOf(model), editScenario,
      [&prompt, &model](dao::Database&, const std::string& region, std::string& restored, bool& failed) {
        return modNewTimeSlice::MissingZYItemsToRestore(prompt, model, region, restored, &failed);
      });
}
void RestoreMissingZYsRegIndependent(ui::Prompt& prompt, DataPagePort& page, dao::Database& db,
                                     const std::string& editScenario, const ZYRestore& restore) {
  const std::optional<PrintoutInputs> tab = page.CurrentTabPrintoutInputs();
  if (!tab || tab->component != "W") return;
  std::string restored;
  bool done = false;
  bool failed = false;
  dao::TransactionGuard transaction(db);
  try {
    done = restore(db, "-", restored, failed);
    // Tested before `done`, because the restore has already told its failure: the rollback is
    // silent and no second message follows.
    if (failed) {
      transaction.Rollback();
      return;
    }
    // Throwing sends a failed stamp to the catch below, so the restored slices are rolled back
    // with it. When nothing was restored the scenario is not stamped.
    if (done && !basGlob::StampScenarioModified(db, editScenario))
      throw std::runtime_error("basGlob::StampScenarioModified did not complete");
    transaction.Commit();
  } catch (const std::exception& error) {
    transaction.Rollback();
    core::ShowWarning(prompt, core::UnexpectedErrorText("CSelector::RestoreMissingZYsRegIndependent", error));
    return;
  }
  if (!done) {
    prompt.Say("There are no missing Season-Time of Day Time Slices to restore.", ui::Buttons::OK,
               ui::Icon::Information, "No missing Season-Time of Day TimeSlices");
    return;
  }
  page.ChangeCurrentGroup();
  prompt.Say("The following missing Season-Time of Day Time Slices have been restored: " + restored, ui::Buttons::OK,
             ui::Icon::Information, "Restored missing Season-Time of Day Time Slices");
}

}  // namespace selector
