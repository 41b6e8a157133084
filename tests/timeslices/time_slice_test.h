#pragma once
// What the tests of the time-slice services share: a TIMES model with regions and time slices, open
// for the test and handed to the code under test, settings of its family, and a strict prompt.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "database/model_family.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/query_rows.h"
#include "support/strict_prompt.h"

namespace timeslicetest {

using Names = std::vector<std::string>;
using Rows = std::vector<testsupport::TextRow>;

class TimeSliceTest : public ::testing::Test {
 protected:
  explicit TimeSliceTest(testsupport::FixtureOptions options = {}) : model(std::move(options)) {}
  // The model is open on the fixture's file, as the program has it while the dialogs work.
  void SetUp() override {
    modMARKAL_TIMES::SetModelFamily(settings.Family, false);
    handed_.emplace(model);
  }

  // The open model and the family that the code under test is handed.
  database::OpenModel& Opened() const { return handed_->Model(); }
  bool TimesFamily() const { return core::IsTimesFamily(settings.Family); }
  dao::Database& Db() { return model.Db(); }
  Rows Query(const std::string& sql, const dao::Params& params = {}) {
    return testsupport::QueryRows(Db(), sql, params);
  }
  Names Column(const std::string& sql, const dao::Params& params = {}) {
    return testsupport::QueryColumn(Db(), sql, params);
  }

  // The time slice in the region at the level (its BASE set row 1 + level), with its TS_PARENT
  // row when a parent is given.
  void Slice(const std::string& region, const std::string& name, std::int32_t level, const std::string& parent = {},
             const std::string& description = {}) {
    model.Item(region, "W", name, level + 1, description.empty() ? name : description);
    if (!parent.empty())
      model.TimeIndependent({.region = region, .parameter = "TS_PARENT", .items = {"-", "-", "-", "-", name, parent}},
                            1);
  }
  // The time slice's order row of the level parameter in _GLOBAL.
  void OrderRow(const std::string& parameter, const std::string& name, const dao::Value& position) {
    model.TimeIndependent({.region = "_GLOBAL", .parameter = parameter, .items = {"-", "-", "-", "-", name}}, position);
  }

  testsupport::ModelFixture model;
  core::Settings settings;  // the family constants
  testsupport::StrictPrompt prompt;

 private:
  std::optional<testsupport::HandedModel> handed_;
};

}  // namespace timeslicetest
