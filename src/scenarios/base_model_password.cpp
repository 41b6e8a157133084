#include "scenarios/base_model_password.h"

#include <optional>
#include <string>
#include <utility>

#include "database/passwords.h"

namespace scenarios {

namespace {
BaseModelEditLogon logon;
}  // namespace

void SetBaseModelEditLogon(BaseModelEditLogon asker) { logon = std::move(asker); }

}  // namespace scenarios

namespace ListUtils {

bool CheckBaseModelEditPassword(dao::Database& db) {
  const std::optional<std::string> password = database::StoredPassword(database::kBaseModelEditPassword, db);
  if (!password || password->empty()) return true;
  return scenarios::logon && scenarios::logon();
}

bool MayChangeBase(dao::Database& db, const scenarios::Selection& selection) {
  return selection.EditScenarioName() == "BASE" || CheckBaseModelEditPassword(db);
}

}  // namespace ListUtils
