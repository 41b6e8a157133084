/*
 * Opens a database file as the current model and leaves none current when the OpenedModel object
 * ends.
 */
#include "support/opened_model.h"

#include "database/open_recordsets.h"
#include "support/handed_model.h"

namespace testsupport {

database::OpenModel& OpenModelFile(const std::string& path, dao::OpenMode mode) {
  // The previous model is let go before the file is opened, as it may hold the same file.
  database::SetCurrentModel(nullptr);
  std::unique_ptr<database::OpenModel> model = OpenModelOnDatabase(dao::Database::Open(path, mode));
  database::OpenModel& opened = *model;
  database::SetCurrentModel(std::move(model));
  return opened;
}

OpenedModel::OpenedModel(const std::string& path, dao::OpenMode mode) : model_(&OpenModelFile(path, mode)) {}

OpenedModel::OpenedModel(FixtureOptions options) : fixture_(std::make_unique<ModelFixture>(std::move(options))) {
  // The fixture gives up its own connection first, since the file is then opened for the model.
  fixture_->Close();
  model_ = &OpenModelFile(fixture_->Path());
}

OpenedModel::~OpenedModel() { database::SetCurrentModel(nullptr); }

void CloseOpenModelRecordsets() {
  if (database::OpenModel* model = database::CurrentModel()) basGlob::CloseRecordsets(*model);
}

}  // namespace testsupport
