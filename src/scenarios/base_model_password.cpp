#include "scenarios/base_model_password.h"

#include <optional>
#include <string>
#include <utility>

#include "core/program_state.h"
#include "database/current_model.h"
#include "database/passwords.h"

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

bool MayChangeBase() { return core::State().EditScenarioName == "BASE" || CheckBaseModelEditPassword(); }

}  // namespace ListUtils
