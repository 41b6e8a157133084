#pragma once
// The model of the items filter file's tests: regions R1 and R2, process P1 in both, the
// rule-based constraint U1 whose UCRULE_ACT row names F1, and the filters F1 (two included rows,
// one excluded, a comment holding two line breaks and a TAB), F2 and _ALLPROC, their modify dates
// fixed. SwitchToEmptyModel opens a second model of the same regions and process without filters.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "database/component_lookups.h"
#include "database/model_family.h"
#include "filters/items_filter_commands.h"
#include "platform/launcher/scripted_launcher.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/query_rows.h"
#include "support/strict_prompt.h"

namespace filterstest {

inline const std::string kComment = "First line\nsecond line\nthird\tend";

class FilterFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    modMARKAL_TIMES::SetModelFamily(settings.Family, false);
    Open(model);
    model.Item("R1", "C", "U1", 8192, "Rule one");
    model.TimeSeries({.region = "R1", .parameter = "UCRULE_ACT", .items = {"U1", "-", "F1"}}, {1});
    Reopen(model);
    filters::CriteriaGrid included(7), excluded(7), second(7), all(7);
    included[0][0] = "= \"P1\"";
    included[1][2] = "PRC";
    excluded[0][0] = "= \"P2\"";
    second[0][0] = "= \"P2\"";
    all[0][2] = "PRC";
    ASSERT_TRUE(
        modItemsFilterManagement::NewItemsFilter(prompt, TheModel(), included, excluded, "F1", "Filter one", kComment));
    ASSERT_TRUE(modItemsFilterManagement::NewItemsFilter(prompt, TheModel(), second, {}, "F2", "Filter two", ""));
    ASSERT_TRUE(modItemsFilterManagement::NewItemsFilter(prompt, TheModel(), all, {}, "_ALLPROC", "All Processes", ""));
    Db().Execute("UPDATE tblItemsFilters SET ModifyDate = '2024-05-06 07:08:09'");
  }
  static void Open(testsupport::ModelFixture& fixture) {
    fixture.Region("R1").Region("R2");
    for (const char* region : {"R1", "R2"}) fixture.Item(region, "T", "P1", 1, "Process one");
  }
  void Reopen(testsupport::ModelFixture& fixture) {
    handed_.emplace(fixture);
    basGlob::LoadComponentLookups(TheModel());
  }
  void SwitchToEmptyModel() {
    Open(second_);
    Reopen(second_);
  }

  // The model Reopen opened last.
  database::OpenModel& TheModel() const { return handed_->Model(); }
  dao::Database& Db() { return handed_->Db(); }
  std::vector<std::string> Column(const std::string& sql, const dao::Params& params = {}) {
    return testsupport::QueryColumn(Db(), sql, params);
  }

  core::Settings settings;  // of the TIMES family
  testsupport::ModelFixture model;
  testsupport::ModelFixture second_;
  testsupport::StrictPrompt prompt;
  launcher::ScriptedLauncher testsupport_launcher;

 private:
  std::optional<testsupport::HandedModel> handed_;
};

}  // namespace filterstest
