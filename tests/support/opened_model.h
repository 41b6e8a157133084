#pragma once
// A model opened in a session, for the tests of the code that reads the session's model (the main
// window, the open and close sequences, the program's start). Tests run as the program does: no
// model is open unless the test opens one. Every other test hands its code a model of its own
// (support/handed_model.h). A test opens a model in its window's session (or a session of its own)
// on a file it made: a template's copy (ModelFixture) or a copy of the demonstration model. The
// model is the one the open sequence would make before its first step: the database opened on the
// file, every other member at its start value, for the test to set. It stays open while the object
// lives; afterwards none is open in the session.
//
//   testsupport::ModelFixture fixture;                         // a copy of TemplateTIMESMultiV6.mdb
//   fixture.Close();
//   testsupport::OpenedModel model(home.Session(), fixture.Path());  // home.Model() is *model
//   model->ItemNameWidth = 24;
//
//   testsupport::OpenedModel model(home.Session());            // on a template copy of its own
//
// A test that opens through the program's own open (session::OpenDatabase) closes through its close.

#include <memory>
#include <string>

#include "session/main_window_session.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"

namespace testsupport {

// Makes the database file the session's open model, ending the one open before, and returns it;
// the session ends it (its End(), or the window's end). For a fixture that opens in SetUp.
inline database::OpenModel& OpenModelFile(session::MainWindowSession& session, const std::string& path,
                                          dao::OpenMode mode = dao::OpenMode::Exclusive) {
  session.End();
  return session.Begin(OpenModelOnDatabase(dao::Database::Open(path, mode)));
}

class OpenedModel {
 public:
  // Opens the database file as the session's open model, exclusively as the program opens it.
  OpenedModel(session::MainWindowSession& session, const std::string& path,
              dao::OpenMode mode = dao::OpenMode::Exclusive)
      : session_(session), model_(&OpenModelFile(session, path, mode)) {}
  // Opens a template copy of its own (ModelFixture with these options).
  explicit OpenedModel(session::MainWindowSession& session, FixtureOptions options = {})
      : session_(session), fixture_(std::make_unique<ModelFixture>(std::move(options))) {
    fixture_->Close();
    model_ = &OpenModelFile(session, fixture_->Path());
  }
  ~OpenedModel() { session_.End(); }
  OpenedModel(const OpenedModel&) = delete;
  OpenedModel& operator=(const OpenedModel&) = delete;

  database::OpenModel& operator*() const { return *model_; }
  database::OpenModel* operator->() const { return model_; }
  dao::Database& Db() const { return *model_->ModelDatabase; }
  const std::string& Path() const { return model_->ModelDatabasePath; }

 private:
  session::MainWindowSession& session_;
  std::unique_ptr<ModelFixture> fixture_;  // the template copy of its own, if any
  database::OpenModel* model_ = nullptr;
};

}  // namespace testsupport
