#pragma once
// A model database made from the template that is the program's open model database for the
// length of one test. A test's SetUp builds on `model` and then calls OpenModel().

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "database/current_model.h"
#include "platform/dao/database.h"
#include "support/current_selection.h"
#include "support/model_fixture.h"
#include "support/opened_model.h"
#include "support/strict_prompt.h"

namespace coretest {

class OpenModelTest : public ::testing::Test {
 protected:
  void SetUp() override { scenarios::CurrentSelection().SetEditScenarioName({}); }
  void TearDown() override {
    database::SetCurrentModel(nullptr);
    scenarios::CurrentSelection().SetEditScenarioName({});
  }

  void OpenModel() {
    model.Close();
    opened_ = &testsupport::OpenModelFile(model.Path());
  }
  // The model OpenModel() opened.
  database::OpenModel& TheModel() const { return *opened_; }

  dao::Database& Db() { return database::ModelDatabase(); }
  void Exec(std::initializer_list<std::string> statements) {
    for (const std::string& sql : statements) Db().Execute(sql);
  }
  dao::Value Scalar(const std::string& sql, const dao::Params& params = {}) { return Db().Scalar(sql, params); }

  testsupport::ModelFixture model;
  testsupport::StrictPrompt prompt;

 private:
  database::OpenModel* opened_ = nullptr;
};

}  // namespace coretest
