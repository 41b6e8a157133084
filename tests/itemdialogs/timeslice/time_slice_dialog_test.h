#pragma once
// The time-slice dialog's model on a fixture, shown in a view without a window: the boxes are
// strings the test types into, and what the model shows is kept for the test to read.
//
// REGION1 holds ANNUAL, the seasons S and W (parent ANNUAL) and the week WK (parent S); REGION2
// holds ANNUAL and W; _GLOBAL holds S, W and WK with the order S, W and WK.

#include <algorithm>
#include <string>
#include <vector>

#include "core/item_dialog_mode.h"
#include "database/open_model.h"
#include "itemdialogs/timeslice/time_slice_dialog.h"
#include "regions/regions_combo.h"
#include "scenarios/selection/selection.h"
#include "timeslices/time_slice_test.h"

namespace timeslicetest {

class FakeDialogView : public timeslices::TimeSliceDialogView {
 public:
  std::string name, description, comment, region, scenario;
  std::vector<std::string> regionEntries;
  bool regionEnabled = false;
  timeslices::DialogCaptions captions;
  timeslices::RegionOnlyOption regionOnly;
  std::string sameNote;
  bool sameTicked = false;
  bool browse = false;
  bool okEnabled = false;
  std::vector<timeslices::DialogControl> focused;
  const database::OpenModel* model = nullptr;  // whose regions the region combo lists
  ui::Prompt* prompt = nullptr;                // the test's, for the region combo

  std::string NameText() const override { return name; }
  std::string DescriptionText() const override { return description; }
  std::string CommentText() const override { return comment; }
  std::string RegionText() const override { return region; }
  std::string ScenarioName() const override { return scenario; }
  void ShowCaptions(const timeslices::DialogCaptions& shown) override { captions = shown; }
  void FillScenarioCombo(const std::string& listed, const std::string& toSelect) override {
    scenario = !toSelect.empty() && listed.rfind(toSelect, 0) == 0 ? listed : "";
  }
  void FillRegionCombo(const timeslices::RegionComboFill& fill) override {
    regionEntries = fill.newMode ? modMultiRegion::RegionsComboNames(*prompt, *model, true, nullptr, true)
                                 : std::vector<std::string>{fill.region};
    const int index = fill.newMode ? timeslices::PreselectedRegion(regionEntries, fill.lastRegion) : 0;
    region = index >= 0 ? regionEntries[static_cast<size_t>(index)] : "";
    regionEnabled = fill.enabled;
  }
  void SetNameText(const std::string& text) override { name = text; }
  void SetDescriptionText(const std::string& text) override { description = text; }
  void SetCommentText(const std::string& text) override { comment = text; }
  void ShowRegionOnlyOption(const timeslices::RegionOnlyOption& option) override { regionOnly = option; }
  void ShowSameTimeSlicesNote(const std::string& note, bool ticked) override {
    sameNote = note;
    sameTicked = ticked;
  }
  void ShowBrowseMode() override { browse = true; }
  void ShowOrderList() override {}
  void ShowParentList() override {}
  void ShowOKEnabled(bool enabled) override { okEnabled = enabled; }
  void Focus(timeslices::DialogControl control) override { focused.push_back(control); }
};

class TimeSliceDialogTest : public TimeSliceTest {
 protected:
  explicit TimeSliceDialogTest(testsupport::FixtureOptions options = {}) : TimeSliceTest(std::move(options)) {}
  void SetUp() override {
    TimeSliceTest::SetUp();
    model.Region("REGION2");
    Slice("REGION1", "S", 4, "ANNUAL", "Summer");
    Slice("REGION1", "W", 4, "ANNUAL", "Winter");
    Slice("REGION1", "WK", 8, "S", "Week");
    Slice("REGION2", "W", 4, "ANNUAL", "Winter");
    Slice("_GLOBAL", "S", 4, "", "Summer");
    Slice("_GLOBAL", "W", 4, "", "Winter");
    Slice("_GLOBAL", "WK", 8, "", "Week");
    OrderRow("TS_ORD_SEASON", "S", 1);
    OrderRow("TS_ORD_SEASON", "W", 2);
    OrderRow("TS_ORD_WEEKLY", "WK", 1);
    database::OpenModel& openModel = Opened();
    selection.SetEditScenarioName("BASE");
    for (const char* name : {"REGION1", "REGION2"}) openModel.gcolSelectedRegions.Add(name, name);
    openModel.ComponentDescriptions.Add("W", "TimeSlice");
    timeslices::RememberLastRegion("");
    view.model = &openModel;
    view.prompt = &prompt;
    dialog.SetView(&view);
  }
  void TearDown() override {
    timeslices::RememberLastRegion("");
    TimeSliceTest::TearDown();
  }

  void Open(std::int32_t mode, const std::string& item = "", const std::string& region = "",
            const std::string& scenario = "BASE") {
    dialog.BeforeShow(Opened(), selection, TimesFamily(), "W", item, region, scenario, mode, 0);
  }
  // New in the region: the level chosen, then the boxes typed.
  void NewSlice(const std::string& region, const std::string& level, const std::string& name,
                const std::string& description, const std::string& comment = "") {
    Open(core::kNewItem);
    view.region = region;
    dialog.cboRegion_Click();
    ClickLevel(level);
    TypeName(name);
    TypeDescription(description);
    TypeComment(comment);
  }
  // A user's click on the level node of the key ("5W").
  void ClickLevel(const std::string& key) {
    const auto& tree = dialog.sets.Tree();
    const auto node = std::find_if(tree.begin(), tree.end(), [&](const auto& n) { return n.key == key; });
    ASSERT_NE(node, tree.end()) << key;
    dialog.sets.tvSets_NodeClick(static_cast<size_t>(node - tree.begin()));
  }
  std::string SelectedLevel() const {
    const auto node = dialog.sets.SelectedNode();
    return node ? dialog.sets.Tree()[*node].key : "";
  }
  void TypeName(const std::string& text) {
    view.name = text;
    dialog.txtName_Change();
  }
  void TypeDescription(const std::string& text) {
    view.description = text;
    dialog.txtDescription_Change();
  }
  void TypeComment(const std::string& text) {
    view.comment = text;
    dialog.txtComment_Change();
  }
  // The order list as "name" per row, the marked one as "*name".
  Names OrderShown() const {
    Names rows;
    for (const auto& row : dialog.order.Rows())
      rows.push_back((row.picture == timeslices::kMarkedSlicePicture ? "*" : "") + row.name);
    return rows;
  }
  Names ParentNames() const {
    Names names;
    for (const auto& entry : dialog.parents.choices.entries) names.push_back(entry.name);
    return names;
  }

  scenarios::Selection selection;  // the edited scenario the dialog is handed
  timeslices::TimeSliceDialog dialog{prompt};
  FakeDialogView view;
};

}  // namespace timeslicetest
