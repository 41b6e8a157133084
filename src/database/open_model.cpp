/*
 * Turns a missing model, database or recordset into error 91 at the point of access, so callers
 * get a reference and need no null test of their own. A database handle that exists but is closed
 * raises too, since DatabaseOf asks HasOpenDatabase.
 */
#include "database/open_model.h"

#include "platform/dao/db_error.h"

namespace database {

namespace {

[[noreturn]] void ObjectNotSet(const char* what) {
  throw dao::DbError(91, "Object variable or With block variable not set", what);
}

}  // namespace

OpenModel& Required(OpenModel* model) {
  if (!model) ObjectNotSet("OpenModel");
  return *model;
}

bool HasOpenDatabase(const OpenModel* model) {
  return model && model->ModelDatabase && model->ModelDatabase->IsOpen();
}

dao::Database& DatabaseOf(const OpenModel& model) {
  if (!HasOpenDatabase(&model)) ObjectNotSet("ModelDatabase");
  return *model.ModelDatabase;
}

dao::Recordset& ParamDataOf(OpenModel& model) {
  if (!model.Recordsets.ParamData) ObjectNotSet("tblParamData");
  return *model.Recordsets.ParamData;
}

}  // namespace database
