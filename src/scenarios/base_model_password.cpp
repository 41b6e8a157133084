#include "scenarios/base_model_password.h"

#include <optional>
#include <string>
#include <utility>

#include "database/current_model.h"
#include "database/passwords.h"
#include "scenarios/selection/current_selection.h"

namespace scenarios {

namespace {
BaseModelEditLogon logon;
}  // namespace

void SetBaseModelEditLogon(BaseModelEditLogon asker) { logon = std::move(asker); }

}  // namespace scenarios

namespace ListUtils {

bool CheckBaseModelEditPassword() {
  const std::optional<std::string> password =
      database::StoredPassword(database::kBaseModelEditPassword, database::ModelDatabase());
  if (!password || password->empty()) return true;
  return scenarios::logon && scenarios::logon();
}

bool MayChangeBase() {
  return scenarios::CurrentSelection().EditScenarioName() == "BASE" || CheckBaseModelEditPassword();
}

}  // namespace ListUtils
