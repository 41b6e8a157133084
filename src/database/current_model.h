#pragma once
// The model that is open, made by the open sequence and ended by the close sequence.

#include <memory>
#include <string>

#include "database/open_model.h"

namespace database {

// The open model; null while none is open.
OpenModel* CurrentModel();

// The open model; raises error 91 while none is open.
OpenModel& Model();

// Makes `model` the open one, ending the one before; null ends it and leaves none open.
void SetCurrentModel(std::unique_ptr<OpenModel> model);

// The open model's file, "" while none is open.
std::string OpenModelPath();

// True while a model is open and its database handle is open.
bool ModelDatabaseIsOpen();

// The open model database; raises error 91 when none is open.
dao::Database& ModelDatabase();

// The long-lived tblParamData recordset; raises error 91 when it is not open.
dao::Recordset& ParamDataRecordset();

}  // namespace database
