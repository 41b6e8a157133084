#pragma once
// The open model of a test. Tests run as the program does: no model is open unless the test opens
// one. A test whose code under test takes the model as a parameter hands it a HandedModel
// (support/handed_model.h), which opens none. A test whose code still reads the open model
// (database::Model(), CurrentModel(), ModelDatabase()) opens it here, on a file it made: a
// template's copy (ModelFixture) or a copy of the demonstration model. The model is the one the
// open sequence would make before its first step: the database opened on the file, every other
// member at its start value, for the test to set. It stays open while the object lives; afterwards
// none is open.
//
//   testsupport::ModelFixture fixture;                // a copy of TemplateTIMESMultiV6.mdb
//   fixture.Close();
//   testsupport::OpenedModel model(fixture.Path());  // database::Model() is *model
//   model->ItemNameWidth = 24;
//
//   testsupport::OpenedModel model;                  // on a template copy of its own
//
// A test that opens through the program's own open (session::OpenDatabase) closes through its close.

#include <memory>
#include <string>

#include "database/current_model.h"
#include "support/model_fixture.h"

namespace testsupport {

class OpenedModel {
 public:
  // Opens the database file as the open model, exclusively as the program opens it.
  explicit OpenedModel(const std::string& path, dao::OpenMode mode = dao::OpenMode::Exclusive);
  // Opens a template copy of its own (ModelFixture with these options).
  explicit OpenedModel(FixtureOptions options = {});
  // Makes the database the test opened or created the open model's.
  explicit OpenedModel(std::unique_ptr<dao::Database> database);
  ~OpenedModel();
  OpenedModel(const OpenedModel&) = delete;
  OpenedModel& operator=(const OpenedModel&) = delete;

  database::OpenModel& operator*() const { return *model_; }
  database::OpenModel* operator->() const { return model_; }
  dao::Database& Db() const { return *model_->ModelDatabase; }
  const std::string& Path() const { return model_->ModelDatabasePath; }

 private:
  std::unique_ptr<ModelFixture> fixture_;  // the template copy of its own, if any
  database::OpenModel* model_ = nullptr;
};

// Makes the database file the open model, ending the one open before, and returns it; the caller
// ends it (database::SetCurrentModel(nullptr), or ResetProgramRecords() in a fixture's TearDown).
// For a fixture that opens in SetUp and for the kill tests' children, whose model lasts as long as
// the program.
database::OpenModel& OpenModelFile(const std::string& path, dao::OpenMode mode = dao::OpenMode::Exclusive);
// The same for a database the caller opened or created.
database::OpenModel& OpenModelOn(std::unique_ptr<dao::Database> database);
// Closes the table recordsets of the open model, when one is open: for a fixture's TearDown.
void CloseOpenModelRecordsets();

}  // namespace testsupport
