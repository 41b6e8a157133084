#pragma once
// The chart and Excel commands as the main window runs them: the port handed to them over a
// time-series grid and a time-independent grid (clicked last, holding three rows of ACT_BND), a
// data page with a process tab, and a program root whose work folder takes the workbooks.

#include <filesystem>
#include <string>

#include "core/settings.h"
#include "diagram/forms/chart_commands.h"
#include "diagram/forms/frm_chart_options.h"
#include "extract_fixture.h"
#include "platform/folders/program_folders.h"
#include "platform/launcher/scripted_launcher.h"
#include "selector/grid_charts.h"
#include "selector/grid_page.h"
#include "selector/grid_target.h"
#include "selector/home_commands.h"
#include "selector/selector_state.h"
#include "support/modal_dialog.h"
#include "support/qt_application.h"
#include "support/temp_dir.h"
#include "support/temp_settings.h"
#include "ui_frmChartOptions.h"

namespace diagramtest {

// A grid controller known by its name and its last click; it does nothing else.
class ClickedGrid : public selector::GridTarget {
 public:
  ClickedGrid(std::string name, std::int64_t clicked) : name_(std::move(name)), clicked_(clicked) {}
  std::string id() const override { return name_; }
  int MaxRows() const override { return 0; }
  std::int64_t LastClicked() const override { return clicked_; }
  void ChangeData(int, int, int) override {}
  void Click(int, int) override {}
  void ColWidthChange(int, bool) override {}
  void DataFill(int, int, int, bool, bool&) override {}
  void SpreadDblClick(int, int) override {}
  void KeyDown(int&, int) override {}
  void RightClick(int, int, int, int) override {}
  void TextTipFetch(int, int, std::string&, bool&) override {}
  void SetPopupAction(int) override {}
  void PopupHideEmptyNumericColumns() override {}
  void PopupHideIEColumn() override {}
  void PopupHideRegionCol() override {}
  bool FilterEmpty() const override { return true; }
  void SetAddRowCaption() override {}
  void ChangeUtoLforLibParams() override {}
  void CopyLocalParamsToRegions() override {}
  void EditLibraryTechParams() override {}
  void FilterParamRecordsByOperator(const std::string&) override {}

 private:
  std::string name_;
  std::int64_t clicked_;
};

// The data page on the process tab with the two grids; the time-independent one was clicked last.
class TwoGridPage : public selector::GridPage {
 public:
  // Its process tab of the family given.
  explicit TwoGridPage(const core::FamilyConstants& family)
      : processTab("T", family, false, 0, [this] { return dataMode; }) {}

  ClickedGrid ts{"vasT", 1}, tid{"vasTID", 2};
  int dataMode = 0;
  selector::SelectorState processTab;
  database::OpenModel* model = nullptr;  // the test's, once it is open
  database::OpenModel& Model() const override { return *model; }
  int DataMode() const override { return dataMode; }
  selector::GridTarget* TimeSeriesGrid() override { return &ts; }
  selector::GridTarget* TimeIndependentGrid() override { return &tid; }
  selector::SelectorState* CurrentSelector() override { return &processTab; }
  selector::SelectorState* FindSelector(std::string_view) override { return nullptr; }
  int DataFrameInnerHeight() override { return 0; }
  void SetFilterApplied(bool, bool) override {}
  ui::Answer CountSpreadRecordsReturnedAndPromptUser(const std::string&, ui::Buttons, int, ui::Answer within) override {
    return within;
  }
  void ShowFilterState(bool) override {}
  void SetFilterButtonPressed(bool) override {}
  std::string ToolsFilterCaption() override { return {}; }
  selector::GridFocus FocusedGrid() override { return selector::GridFocus::None; }
  std::optional<selector::FilterFormResult> ShowFilterForm(bool) override { return std::nullopt; }
  void SelectAllItems() override {}
  void ToggleAddRowComboMemory() override {}
  void Repaint() override {}
};

class ChartCommandsTest : public ExtractTest {
 protected:
  void SetUp() override {
    ExtractTest::SetUp();
    page.model = &Opened();
    FillGrid(grid,
             {{"HIGH", "ACT_BND", "R1", {"PP1"}, {4, 5, 6}},
              {"BASE", "ACT_BND", "R1", {"PP1"}, {1, 2, 3}},
              {"BASE", "ACT_BND", "R1", {"PP2"}, {7, 8, 9}}},
             {2005, 2010, 2015}, 2);
    previousRoot_ = folders::ProgramRoot();
    folders::SetProgramRoot(root_.Path().string());
    settings.WorkFolder = "work";
    std::filesystem::create_directories(work);
  }
  void TearDown() override {
    folders::SetProgramRoot(previousRoot_);
    ExtractTest::TearDown();
  }

  testsupport::TempSettings store;
  TwoGridPage page{settings.Family};
  grid::SheetGrid timeSeries;
  launcher::ScriptedLauncher launcher;  // opens the workbooks
  diagram::ChartCommands port{prompt,
                              nullptr,
                              [this](const std::string& name) {
                                return name == "vasTID" ? &grid : name == "vasT" ? &timeSeries : nullptr;
                              },
                              [this] { return &Opened(); },
                              settings,
                              [this] { return dataMode; },
                              &launcher};

 private:
  testsupport::TempDir root_;
  std::string previousRoot_;

 protected:
  const std::filesystem::path work = root_.Path() / "work";
};

}  // namespace diagramtest
