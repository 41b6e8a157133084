/*
 * Builds an open model from one of four sources: an own fixture, the test's fixture, a
 * demonstration copy or a ready database. Each constructor ends in Open, which wraps the database
 * and sets the family constants.
 */
#include "support/handed_model.h"

#include <filesystem>

#include "database/model_family.h"

namespace testsupport {

namespace {

std::unique_ptr<dao::Database> OpenClosed(ModelFixture& fixture) {
  // The fixture must let go of the file before it can be opened exclusively.
  fixture.Close();
  return dao::Database::Open(fixture.Path(), dao::OpenMode::Exclusive);
}

std::string DemoCopyIn(const TempDir& folder) {
  const std::string copy = folder.File("DemoModel.mdb");
  std::filesystem::copy_file(BuiltDatabaseFile("DemoModel.mdb"), copy);
  return copy;
}

}  // namespace

std::unique_ptr<database::OpenModel> OpenModelOnDatabase(std::unique_ptr<dao::Database> database) {
  auto model = std::make_unique<database::OpenModel>();
  // The path is read before the move, which leaves the pointer empty.
  model->ModelDatabasePath = database->Path();
  model->ModelDatabase = std::move(database);
  return model;
}

void HandedModel::Open(std::unique_ptr<dao::Database> database, Family family) {
  model_ = OpenModelOnDatabase(std::move(database));
  modMARKAL_TIMES::SetModelFamily(settings_.Family, family == Family::Markal);
}

HandedModel::HandedModel(FixtureOptions options, Family family)
    : fixture_(std::make_unique<ModelFixture>(std::move(options))) {
  Open(OpenClosed(*fixture_), family);
}

HandedModel::HandedModel(ModelFixture& fixture, Family family) : lentTo_(&fixture) {
  Open(OpenClosed(fixture), family);
  fixture.WorkOn(&Db());
}

HandedModel::HandedModel(DemoCopy, Family family) : copyFolder_(std::make_unique<TempDir>()) {
  Open(dao::Database::Open(DemoCopyIn(*copyFolder_), dao::OpenMode::Exclusive), family);
}

HandedModel::HandedModel(std::unique_ptr<dao::Database> database, Family family) { Open(std::move(database), family); }

HandedModel::~HandedModel() {
  // Runs before the members are destroyed, so the fixture never points at a closed database; the
  // fixture must outlive this object.
  if (lentTo_) lentTo_->WorkOn(nullptr);
}

}  // namespace testsupport
