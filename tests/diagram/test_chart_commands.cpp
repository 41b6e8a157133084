// Chart and Chart With Excel through the port the main window installs: the extract of the grid
// clicked last, the options dialog, and what ends the commands.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <vector>

#include "diagram/forms/chart_commands.h"
#include "diagram/forms/frm_chart_options.h"
#include "extract_fixture.h"
#include "selector/grid_charts.h"
#include "selector/grid_page.h"
#include "selector/grid_target.h"
#include "selector/home_commands.h"
#include "support/modal_dialog.h"
#include "support/qt_application.h"
#include "support/temp_settings.h"
#include "ui_frmChartOptions.h"

namespace {

using diagramtest::GridRow;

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

// The data page with the two grids; the time-independent one was clicked last.
class TwoGridPage : public selector::GridPage {
 public:
  ClickedGrid ts{"vasT", 1}, tid{"vasTID", 2};
  selector::GridTarget* TimeSeriesGrid() override { return &ts; }
  selector::GridTarget* TimeIndependentGrid() override { return &tid; }
  selector::SelectorState* CurrentSelector() override { return nullptr; }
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

class ChartCommandsTest : public diagramtest::ExtractTest {
 protected:
  void SetUp() override {
    ExtractTest::SetUp();
    diagramtest::FillGrid(grid,
                          {{"HIGH", "ACT_BND", "R1", {"PP1"}, {4, 5, 6}},
                           {"BASE", "ACT_BND", "R1", {"PP1"}, {1, 2, 3}},
                           {"BASE", "ACT_BND", "R1", {"PP2"}, {7, 8, 9}}},
                          {2005, 2010, 2015}, 2);
    selector::SetCurrentGridPage(&page);
    selector::SetChartPort(&port);
  }
  void TearDown() override {
    selector::SetChartPort(nullptr);
    selector::SetCurrentGridPage(nullptr);
    ExtractTest::TearDown();
  }

  testsupport::TempSettings store;
  TwoGridPage page;
  grid::SheetGrid timeSeries;
  diagram::ChartCommands port{nullptr, [this](const std::string& name) {
                                return name == "vasTID" ? &grid : name == "vasT" ? &timeSeries : nullptr;
                              }};
};

TEST_F(ChartCommandsTest, RefusalsEndTheCommandWithTheirMessage) {
  struct Case {
    const char* what;
    void (*command)();
    std::vector<grid::Block> blocks;
    std::string text, title;
  } cases[] = {
      {"no selection", selector::mnuToolsChart_Click, {}, "There is no data selected on the spread sheet!",
       "Charting Error"},
      {"rows 1 and 3", selector::mnuToolsChartExcel_Click, {{-1, 1, -1, 1}, {-1, 3, -1, 3}},
       "The 'Chart With Excel' function can only be performed on rectangular selections", "Invalid Selection"},
  };
  for (const Case& c : cases) {
    grid.ClearSelection();
    for (const grid::Block& block : c.blocks) diagramtest::AddBlock(grid, block);
    prompt.Clear();
    prompt.Press(ui::Answer::OK);
    const QPointer<QTimer> poll = testsupport::WhenModalShows<frmChartOptions>(
        [&](frmChartOptions&) { ADD_FAILURE() << "options shown: " << c.what; });
    c.command();
    delete poll.data();
    ASSERT_EQ(prompt.Messages().size(), 1u) << c.what;
    EXPECT_EQ(prompt.Messages()[0].text, c.text);
    EXPECT_EQ(prompt.Messages()[0].title, c.title);
    EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
    EXPECT_EQ(prompt.BusyDepth(), 0);
  }
}

TEST_F(ChartCommandsTest, TheOptionsShowTheProposalsAndCancelEndsQuietly) {
  grid.SetSelection({12, 1, 14, 3});
  std::string shownTitle, shownY;
  int shownStyle = -1;
  testsupport::WhenModalShows<frmChartOptions>([&](frmChartOptions& dialog) {
    shownTitle = dialog.Controls().txtTitle->text().toStdString();
    shownY = dialog.Controls().txtYLabel->text().toStdString();
    shownStyle = dialog.Controls().cboStyle->currentIndex();
    dialog.Controls().cboSubTitle->setEditText("Cancelled");
    dialog.Controls().cmdCancel->click();
  });
  selector::mnuToolsChart_Click();
  EXPECT_EQ(shownTitle, "Region: R1");
  EXPECT_EQ(shownY, "Petajoules");
  EXPECT_EQ(shownStyle, 1);  // the proposed stacked columns
  EXPECT_TRUE(prompt.Messages().empty());
  EXPECT_EQ(settings::GetSetting("SubTitles", "1"), "");
  EXPECT_EQ(prompt.BusyDepth(), 0);
}

TEST_F(ChartCommandsTest, OkHandsOnTheChoices) {
  testsupport::WhenModalShows<frmChartOptions>([](frmChartOptions& dialog) {
    dialog.Controls().cboSubTitle->setEditText("Reference run");
    dialog.Controls().cboStyle->setCurrentIndex(4);
    dialog.Controls().cmdOK->click();
  });
  const std::optional<selector::ChartSettings> chosen =
      port.ChooseChartOptions({"Untitled", "", "Cases and Years", "Petajoules", 53});
  ASSERT_TRUE(chosen);
  EXPECT_EQ(*chosen, (selector::ChartSettings{"Untitled", "Reference run", "Cases and Years", "Petajoules", 4}));
  EXPECT_EQ(settings::GetSetting("SubTitles", "1"), "Reference run");
}

TEST_F(ChartCommandsTest, AFailureTheExtractReportedEndsTheCommandQuietly) {
  grid.SetSelection({12, 1, 12, 3});  // kind 104 reads the plural names of the index components
  Db().Execute("DROP TABLE tblCOMPONENTS");
  prompt.Press(ui::Answer::OK);
  const QPointer<QTimer> poll =
      testsupport::WhenModalShows<frmChartOptions>([](frmChartOptions&) { ADD_FAILURE() << "options shown"; });
  selector::mnuToolsChartExcel_Click();
  delete poll.data();
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0].rfind("Extraction Error: 3078  ", 0), 0u) << prompt.Texts()[0];
  EXPECT_EQ(prompt.BusyDepth(), 0);
}

}  // namespace
