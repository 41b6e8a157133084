/*
 * Runs a command's work under a transaction guard and turns its outcome, a failing commit
 * included, into a bool.
 */
#include "items/command_transaction.h"

#include <exception>

#include "core/error_text.h"
#include "core/reported_failure.h"
#include "platform/dao/database.h"

namespace items {

bool InOneTransaction(ui::Prompt& prompt, dao::Database& db, std::string step,
                      const std::function<bool(std::string& step)>& work) {
  dao::TransactionGuard transaction(db);
  try {
    // Leaving without Commit lets the guard undo the work.
    if (!work(step)) return false;
    transaction.Commit();
    return true;
  } catch (const core::ReportedFailure&) {
    transaction.Rollback();
  } catch (const std::exception& error) {
    // Undone before the warning shows, so the transaction does not stay open while the user reads
    // it.
    transaction.Rollback();
    core::ShowWarning(prompt, core::UnexpectedErrorText(step, error));
  }
  return false;
}

}  // namespace items
