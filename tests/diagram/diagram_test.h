#pragma once
// A small model of the test's own, with a diagram over it and helpers that declare
// processes, commodities and their links (time-independent rows) in a few lines.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/settings.h"
#include "database/component_lookups.h"
#include "database/model_family.h"
#include "database/period_columns.h"
#include "diagram/fixed_metric_surface.h"
#include "diagram/res_diagram.h"
#include "scenarios/selection/selection.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/strict_prompt.h"
#include "support/temp_settings.h"

namespace diagramtest {

using diagram::SurfaceOp;
using Kind = diagram::SurfaceOp::Kind;

inline constexpr int kConversion = 3;     // PRC and ELE: the first technology type, TCONV
inline constexpr int kDemandDevice = 33;  // PRC and DMD: TDMD

class DiagramTest : public ::testing::Test {
 protected:
  void SetUp() override { modMARKAL_TIMES::SetModelFamily(settings.Family, false); }
  void TearDown() override { res.reset(); }

 public:  // chained from the tests' fixtures
  DiagramTest& Process(const std::string& name, int flags = kConversion, const std::string& description = "",
                       const std::string& region = "REGION1") {
    model.Item(region, "T", name, flags, description.empty() ? name + " process" : description);
    return *this;
  }
  DiagramTest& Commodity(const std::string& name, const std::string& component = "E",
                         const std::string& region = "REGION1") {
    model.Item(region, component, name, 1, name + " commodity");
    return *this;
  }
  // A time-independent row of the parameter linking the process to the commodity (Item2).
  DiagramTest& Link(const std::string& process, const std::string& parameter, const std::string& commodity,
                    const std::string& scenario = "BASE") {
    model.TimeIndependent({.parameter = parameter, .items = {process, commodity}, .scenario = scenario}, 1.0);
    return *this;
  }

 protected:
  // A parameter of tblINPUT_OUTPUT_PARAMS kept in tblTIDDATA.
  void LinkParameter(const std::string& name, bool input, const std::string& commodityType,
                     const dao::Value& technologyType = dao::Value::Null()) {
    model.Db().Execute(
        "INSERT INTO tblINPUT_OUTPUT_PARAMS (Parameter, InputParameter, TID, CommodityType, TechnologyType, Reg2Item6) "
        "VALUES (?, ?, True, ?, ?, False)",
        {dao::Value(name), dao::Value(input), dao::Value(commodityType), technologyType});
  }

  // Opens the model with BASE selected, and a diagram with its types.
  void Open(std::vector<std::string> scenarios = {"BASE"}) {
    database::OpenModel& openModel = opened_.emplace(model).Model();
    const bool ieColumn = openModel.ModelDatabase->FieldExists("tblTDATA", "IEOptCode");
    openModel.Periods =
        database::LoadPeriodColumns(*openModel.ModelDatabase, ieColumn, core::IsTimesFamily(settings.Family));
    selection.SetSelectedScenarioNames(std::move(scenarios));
    basGlob::LoadComponentLookups(openModel);
    res = std::make_unique<diagram::ResDiagram>(openModel, settings, selection);
    res->LoadTechnologyConstants();
    res->LoadCommodityTypes();
  }
  // The model that Open opened, which the code under test is handed.
  database::OpenModel& Opened() const { return opened_->Model(); }
  dao::Database& Db() { return database::DatabaseOf(Opened()); }

  // Draws the item of REGION1 on the screen surface.
  void Show(const std::string& item) { res->SetItem(screen, item + "!REGION1"); }

  // The texts drawn, in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const SurfaceOp& op : screen.OpsOf(Kind::Text)) texts.push_back(op.text);
    return texts;
  }
  std::vector<std::string> MessageTexts() {
    std::vector<std::string> texts;
    for (const ui::Message& message : res->TakeMessages()) texts.push_back(message.text);
    return texts;
  }

  testsupport::TempSettings settingsStore;
  core::Settings settings;  // of the TIMES family
  testsupport::StrictPrompt prompt;  // the diagram queues its messages: none is shown
  testsupport::ModelFixture model;
  diagram::FixedMetricSurface screen{12000, 8200};
  scenarios::Selection selection;  // the scenarios and cases the diagram draws
  std::optional<testsupport::HandedModel> opened_;  // by Open
  std::unique_ptr<diagram::ResDiagram> res;
};

}  // namespace diagramtest
