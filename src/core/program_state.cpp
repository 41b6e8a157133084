#include "core/program_state.h"

namespace core {

ProgramState& State() {
  static ProgramState state;
  return state;
}

namespace {
[[noreturn]] void ObjectNotSet(const char* what) {
  throw dao::DbError(91, "Object variable or With block variable not set", what);
}
}  // namespace

dao::Database& ModelDatabase() {
  auto& db = State().ModelDatabase;
  if (!db || !db->IsOpen()) ObjectNotSet("ModelDatabase");
  return *db;
}

dao::Recordset& ParamDataRecordset() {
  auto& paramData = State().Recordsets.ParamData;
  if (!paramData) ObjectNotSet("tblParamData");
  return *paramData;
}

bool IsTimesFamily() { return State().Family.ModelFamilyName == kTimesFamilyName; }

}  // namespace core
