/*
 * Owns the single open model and gives access to it, its database and its parameter recordset. The
 * accessors that return a reference raise error 91 when the object is absent, while the path and
 * the open tests accept that no model is there.
 */
#include "database/current_model.h"

namespace database {

namespace {

std::unique_ptr<OpenModel>& Current() {
  static std::unique_ptr<OpenModel> model;
  return model;
}

[[noreturn]] void ObjectNotSet(const char* what) {
  throw dao::DbError(91, "Object variable or With block variable not set", what);
}

}  // namespace

OpenModel* CurrentModel() { return Current().get(); }

OpenModel& Required(OpenModel* model) {
  if (!model) ObjectNotSet("OpenModel");
  return *model;
}

OpenModel& Model() { return Required(CurrentModel()); }

// The new pointer is in place before the old model is destroyed, so code run by that destruction
// already sees the new model, or null.
void SetCurrentModel(std::unique_ptr<OpenModel> model) { Current() = std::move(model); }

std::string OpenModelPath() {
  const OpenModel* model = CurrentModel();
  return model ? model->ModelDatabasePath : std::string();
}

bool ModelDatabaseIsOpen() { return HasOpenDatabase(CurrentModel()); }

bool HasOpenDatabase(const OpenModel* model) {
  return model && model->ModelDatabase && model->ModelDatabase->IsOpen();
}

dao::Database& DatabaseOf(const OpenModel& model) {
  // A handle that exists but is closed raises the same error as a missing one.
  if (!HasOpenDatabase(&model)) ObjectNotSet("ModelDatabase");
  return *model.ModelDatabase;
}

dao::Database& ModelDatabase() {
  const OpenModel* model = CurrentModel();
  if (!model) ObjectNotSet("ModelDatabase");
  return DatabaseOf(*model);
}

dao::Recordset& ParamDataOf(OpenModel& model) {
  if (!model.Recordsets.ParamData) ObjectNotSet("tblParamData");
  return *model.Recordsets.ParamData;
}

dao::Recordset& ParamDataRecordset() {
  OpenModel* model = CurrentModel();
  if (!model) ObjectNotSet("tblParamData");
  return ParamDataOf(*model);
}

}  // namespace database
