#pragma once
// The program's open model, for the tests of the code that reads it (the main window, the open and
// close sequences, the program's start). Tests run as the program does: no model is open unless the
// test opens one. Every other test hands its code a model of its own (support/handed_model.h). A
// test opens the program's model here, on a file it made: a template's copy (ModelFixture) or a
// copy of the demonstration model. The model is the one the open sequence would make before its
// first step: the database opened on the file, every other member at its start value, for the test
// to set. It stays open while the object lives; afterwards none is open.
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
// For a fixture that opens in SetUp.
database::OpenModel& OpenModelFile(const std::string& path, dao::OpenMode mode = dao::OpenMode::Exclusive);
// Closes the table recordsets of the open model, when one is open: for a fixture's TearDown.
void CloseOpenModelRecordsets();

}  // namespace testsupport
