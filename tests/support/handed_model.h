#pragma once
// A model for the code under test to be handed: a database::OpenModel on a copy of a template (a
// ModelFixture) or of the demonstration model, with the settings and the selection it runs under.
// Nothing becomes the program's: the model is in no session, and the settings and the selection are
// the model's own.
//
//   testsupport::HandedModel model;                       // a TemplateTIMESMultiV6.mdb copy, TIMES
//   modSomething::Do(model.Model(), model.Settings(), model.Selection());
//
//   testsupport::ModelFixture fixture;                    // built first, then opened
//   fixture.Region("REGION2");
//   testsupport::HandedModel model(fixture, testsupport::Family::Markal);
//   fixture.Scenario("HIGH");                             // works on model.Db()
//
// The model is the one the open sequence makes before its first step: the database opened on the
// file, exclusively as the program opens it, every other member at its start value, for the test
// to set. The settings hold the family constants as the family switch fills them.

#include <memory>
#include <string>

#include "core/settings.h"
#include "database/open_model.h"
#include "scenarios/selection/selection.h"
#include "support/model_fixture.h"
#include "support/temp_dir.h"

namespace testsupport {

enum class Family { Times, Markal };

// Opens a copy of the demonstration model.
struct DemoCopy {};

class HandedModel {
 public:
  // On a template copy of its own (ModelFixture with these options).
  explicit HandedModel(FixtureOptions options = {}, Family family = Family::Times);
  // On the file of a fixture the test built; the fixture's calls then work on the model's database.
  explicit HandedModel(ModelFixture& fixture, Family family = Family::Times);
  // On a copy of the demonstration model.
  explicit HandedModel(DemoCopy, Family family = Family::Times);
  // On a database the test opened or created.
  explicit HandedModel(std::unique_ptr<dao::Database> database, Family family = Family::Times);
  ~HandedModel();
  HandedModel(const HandedModel&) = delete;
  HandedModel& operator=(const HandedModel&) = delete;

  database::OpenModel& Model() const { return *model_; }
  dao::Database& Db() const { return *model_->ModelDatabase; }
  const std::string& Path() const { return model_->ModelDatabasePath; }
  core::Settings& Settings() { return settings_; }
  scenarios::Selection& Selection() { return selection_; }

 private:
  void Open(std::unique_ptr<dao::Database> database, Family family);

  std::unique_ptr<TempDir> copyFolder_;    // the demonstration model's copy, if any
  std::unique_ptr<ModelFixture> fixture_;  // the template copy of its own, if any
  ModelFixture* lentTo_ = nullptr;         // the test's fixture, working on the model's database
  std::unique_ptr<database::OpenModel> model_;
  core::Settings settings_;
  scenarios::Selection selection_;
};

// The open sequence's model before its first step: `database` and its file, the rest at start values.
std::unique_ptr<database::OpenModel> OpenModelOnDatabase(std::unique_ptr<dao::Database> database);

}  // namespace testsupport
