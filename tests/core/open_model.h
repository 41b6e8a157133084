#pragma once
// A model database made from the template, open for the length of one test. A test's SetUp builds
// on `model` and then calls OpenModel(). HandedModelTest hands the model, with its settings and
// selection, to the code under test.

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>

#include "platform/dao/database.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/strict_prompt.h"

namespace coretest {

class ModelTest : public ::testing::Test {
 protected:
  virtual dao::Database& Db() = 0;
  void Exec(std::initializer_list<std::string> statements) {
    for (const std::string& sql : statements) Db().Execute(sql);
  }
  dao::Value Scalar(const std::string& sql, const dao::Params& params = {}) { return Db().Scalar(sql, params); }

  testsupport::ModelFixture model;
  testsupport::StrictPrompt prompt;
};

class HandedModelTest : public ModelTest {
 protected:
  void OpenModel() { handed_.emplace(model); }
  // The model OpenModel() opened, with its settings (TIMES) and selection.
  database::OpenModel& TheModel() const { return handed_->Model(); }
  core::Settings& Settings() { return handed_->Settings(); }
  scenarios::Selection& Selection() { return handed_->Selection(); }
  dao::Database& Db() override { return handed_->Db(); }

 private:
  std::optional<testsupport::HandedModel> handed_;
};

}  // namespace coretest
