#include "support/opened_model.h"

namespace testsupport {

database::OpenModel& OpenModelFile(const std::string& path, dao::OpenMode mode) {
  database::SetCurrentModel(nullptr);
  auto model = std::make_unique<database::OpenModel>();
  model->ModelDatabase = dao::Database::Open(path, mode);
  model->ModelDatabasePath = path;
  database::OpenModel& opened = *model;
  database::SetCurrentModel(std::move(model));
  return opened;
}

OpenedModel::OpenedModel(const std::string& path, dao::OpenMode mode) : model_(&OpenModelFile(path, mode)) {}

OpenedModel::OpenedModel(FixtureOptions options) : fixture_(std::make_unique<ModelFixture>(std::move(options))) {
  fixture_->Close();
  model_ = &OpenModelFile(fixture_->Path());
}

OpenedModel::~OpenedModel() { database::SetCurrentModel(nullptr); }

}  // namespace testsupport
