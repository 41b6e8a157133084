/*
 * Decides whether BASE may be changed, asking for the password as the last resort: an editable
 * BASE skips both the database read and the logon, and an absent or empty password skips the
 * logon.
 */
#include "scenarios/base_model_password.h"

#include <optional>
#include <string>

#include "database/passwords.h"

namespace ListUtils {

bool CheckBaseModelEditPassword(scenarios::ScenarioDialogs& dialogs, dao::Database& db) {
  const std::optional<std::string> password = database::StoredPassword(database::kBaseModelEditPassword, db);
  if (!password || password->empty()) return true;
  return dialogs.AskBaseModelEditPassword();
}

bool MayChangeBase(scenarios::ScenarioDialogs& dialogs, dao::Database& db, const scenarios::Selection& selection) {
  return selection.EditScenarioName() == "BASE" || CheckBaseModelEditPassword(dialogs, db);
}

}  // namespace ListUtils
