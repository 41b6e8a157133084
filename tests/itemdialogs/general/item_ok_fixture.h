#pragma once
// The general item dialog's OK without its window: the dialog's state as BeforeShow prepares it for
// a command, a view standing for the window, and a model of two regions and three scenarios.
//
//   REGION1  ELC "electricity" (energy, 5) in BASE, unit PJ, data rows in BASE and S1
//            GAS "natural gas" (energy) in BASE, S1 and S2;  OIL "crude oil" (energy) in S1 and S2
//            COAL "coal" (energy) in S1 alone;  PX "process x" (process) declared in S2 alone
//            UC1 "user constraint" (constraint, 1 + 2) in BASE
//   REGION2  ELC "electricity two" (energy) in BASE
//   _GLOBAL  S1 "Stage 1" (stochastic, STAGE) in BASE

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/open_model.h"
#include "core/settings.h"
#include "database/component_lookups.h"
#include "database/global_variables.h"
#include "database/model_family.h"
#include "itemdialogs/general/add_item_state.h"
#include "itemdialogs/general/item_ok_chain.h"
#include "scenarios/selection/selection.h"
#include "support/table_digests.h"

namespace itemdialogtest {

using processes::OkControl;

struct FakeView : processes::ItemDialogView {
  std::string NameText() const override { return name; }
  void SetNameText(const std::string& text) override { name = text; }
  std::string DescriptionText() const override { return description; }
  void SetDescriptionText(const std::string& text) override { description = text; }
  std::string RegionText() const override { return region; }
  std::string CommentText() const override { return comment; }
  void ShowTab(int) override {}  // the general dialog's chain shows no tab
  void FocusControl(OkControl control) override { focus.push_back(control); }
  std::string name, description, region, comment;
  std::vector<OkControl> focus;
};

class ItemOkTest : public coretest::HandedModelTest {
 public:
  void SetUp() override {
    HandedModelTest::SetUp();
    modMARKAL_TIMES::SetModelFamily(settings.Family, false);
    model.Region("REGION2").Scenario("S1").Scenario("S2");
    model.Item("REGION1", "E", "ELC", 5, "electricity").Unit("REGION1", "ELC", "COMM", "PJ");
    for (const char* scenario : {"BASE", "S1", "S2"}) model.Item("REGION1", "E", "GAS", 5, "natural gas", scenario);
    for (const char* scenario : {"S1", "S2"}) model.Item("REGION1", "E", "OIL", 5, "crude oil", scenario);
    model.Item("REGION1", "E", "COAL", 5, "coal", "S1")
        .Item("REGION1", "T", "PX", 1, "process x", "S2")
        .Item("REGION1", "C", "UC1", 1 | 2, "user constraint")
        .Item("REGION2", "E", "ELC", 5, "electricity two")
        .Item("_GLOBAL", "S", "S1", 3, "Stage 1");
    for (const char* scenario : {"BASE", "S1"})
      model.TimeSeries({.parameter = "COM_PROJ", .items = {"-", "ELC"}, .scenario = scenario}, {1, 2});
    AddToModel();
    OpenModel();
    basGlob::LoadComponentLookups(TheModel());
    basGlob::SetUnitKindSetFlags(TheModel());
    itemdialog::ProgramWideRecord() = {};
  }
  // A test's own rows, added before the model is opened.
  virtual void AddToModel() {}
  void TearDown() override {
    itemdialog::ProgramWideRecord() = {};
    HandedModelTest::TearDown();
  }

  // The dialog as the command opens it on `item` of `region` listed in `listed`, `edit` being
  // edited; the boxes as loaded (New: the region chosen).
  void Open(const std::string& component, std::int32_t mode, const std::string& item, const std::string& listed,
            const std::string& edit, const std::string& region = "REGION1") {
    selection.SetEditScenarioName(edit);
    state = std::make_unique<itemdialog::AddItemState>(prompt, TheModel(), selection, settings.Family);
    ASSERT_TRUE(state->BeforeShow(Db(), component, item, item.empty() ? "" : region, listed, mode, 0));
    if (mode == items::kNewItem) state->cboRegion_Click(region);
    if (mode != items::kNewItem) state->ReadItem(Db());
    if (mode == items::kCopyItem || mode == items::kMoveItem) {
      state->SetCopyOrMove(mode == items::kMoveItem);
      state->SetOldScenario(listed);
    }
    state->PopulateSetTree();
    if (mode == items::kCopyItem || mode == items::kMoveItem) state->LoadOrigin(Db(), item, region);
    view = FakeView{};
    view.name = item;
    view.description = state->m_sDescription;
    view.region = region;
    view.comment = state->InitialComment();
  }
  // The set node of these flags chosen, as a click does.
  void Choose(std::int32_t flags) {
    state->sets.SelectSetNodeOfFlags(flags);
    state->sets.CalculateGroupFlags();
  }
  void Type(const std::string& name, const std::string& description) {
    view.name = name;
    view.description = description;
  }
  bool OK() {
    return itemdialog::ItemOkChain(prompt, TheModel(), selection.EditScenarioName(), settings.Family.CapacityParameter,
                                   *state, view)
        .cmdOK_Click(false);
  }

  core::Settings settings;  // of the TIMES family
  scenarios::Selection selection;
  std::unique_ptr<itemdialog::AddItemState> state;
  FakeView view;
};

inline const std::string kCRLF = "\r\n";

}  // namespace itemdialogtest
