#pragma once
// The run dialog's world in a test: a model database open for the code under test, with its region
// collections loaded, a fresh settings store, a program root for the basis files and a strict
// prompt. Cases are added with their creation date and state of world.

#include <optional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "platform/dao/database.h"
#include "regions/region_collections.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/run_root.h"
#include "support/strict_prompt.h"
#include "support/temp_settings.h"

namespace runstest {

class RunDialogModel {
 public:
  // `build` adds rows before the database is opened.
  template <class Build>
  explicit RunDialogModel(Build build, const std::string& rootName = "root")
      : root_(rootName), model_({.years = {2010, 2020}, .resultsYears = {2010, 2020}}) {
    build(*this);
    opened_.emplace(model_);
    Model().Periods.ResultsPeriodYears = {2010, 2020};
    modMultiRegion::LoadRegionCollections(Model(), true);
  }
  RunDialogModel(const RunDialogModel&) = delete;
  RunDialogModel& operator=(const RunDialogModel&) = delete;

  // The model the code under test is handed.
  database::OpenModel& Model() const { return opened_->Model(); }
  dao::Database& Db() { return model_.Db(); }
  testsupport::ModelFixture& Fixture() { return model_; }
  const testsupport::RunRoot& Root() const { return root_; }
  // The settings the dialog is loaded with: the root's folders.
  const core::Settings& ProgramSettings() const { return programSettings_; }

  // A case with its scenarios in run order, created at `created` ("YYYY-MM-DD HH:MM:SS").
  RunDialogModel& Case(const std::string& name, const std::vector<std::string>& scenarios, const std::string& created,
                       const dao::Value& stateOfWorld = dao::Value::Null()) {
    model_.Case(name, 1, scenarios, name + " description");
    Db().Execute("UPDATE tblCases SET CreateDate = ?, StateOfWorld = ?, ModelName = 'TIMES' WHERE CaseName = ?",
                 {dao::Value(created), stateOfWorld, dao::Value(name)});
    return *this;
  }
  RunDialogModel& CaseRegions(const std::string& name, const std::vector<std::string>& regions) {
    for (const std::string& region : regions)
      Db().Execute("INSERT INTO tblCasesRegions (CaseName, Region) VALUES (?, ?)", {dao::Value(name), dao::Value(region)});
    return *this;
  }

  testsupport::TempSettings settings;
  testsupport::StrictPrompt prompt;

 private:
  testsupport::RunRoot root_;
  core::Settings programSettings_ = root_.FolderSettings();
  testsupport::ModelFixture model_;
  std::optional<testsupport::HandedModel> opened_;
};

}  // namespace runstest
