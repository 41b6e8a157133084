// Chart and Chart With Excel through the port the main window installs: the extract of the grid
// clicked last, the options dialog, and what ends the commands.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <vector>

#include "chart_commands_fixture.h"
#include "platform/settings/user_settings.h"

namespace {

using diagramtest::ChartCommandsTest;

// Runs both commands through one loop with selections they must refuse. A refusal shows exactly
// one message, never opens the options dialog and leaves the prompt no longer busy.
TEST_F(ChartCommandsTest, RefusalsEndTheCommandWithTheirMessage) {
  struct Case {
    const char* what;
    void (*command)(ui::Prompt&, selector::GridPage&, selector::ChartPort&);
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
    // AddBlock adds to the selection, so the blocks of a case pile up, and the clearing above
    // keeps those of the case before out. A -1 pair widens to the full range: {-1, 1, -1, 1} is
    // the whole of row 1, and with row 3 added the gap at row 2 makes the selection not
    // rectangular.
    for (const grid::Block& block : c.blocks) diagramtest::AddBlock(grid, block);
    prompt.Clear();
    prompt.Press(ui::Answer::OK);
    const QPointer<QTimer> poll = testsupport::WhenModalShows<frmChartOptions>(
        [&](frmChartOptions&) { ADD_FAILURE() << "options shown: " << c.what; });
    c.command(prompt, page, port);
    // The watcher must not live on into the next case or test. The QPointer is null if the timer
    // has already been deleted, and deleting null does nothing.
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
  // The start values match none of the expectations below, so the test also fails if the dialog
  // never shows.
  std::string shownTitle, shownY;
  int shownStyle = -1;
  testsupport::WhenModalShows<frmChartOptions>([&](frmChartOptions& dialog) {
    shownTitle = dialog.Controls().txtTitle->text().toStdString();
    shownY = dialog.Controls().txtYLabel->text().toStdString();
    shownStyle = dialog.Controls().cboStyle->currentIndex();
    // This edit gives the check of key 1 its meaning: had Cancel stored the sub-title, "Cancelled"
    // would be found there.
    dialog.Controls().cboSubTitle->setEditText("Cancelled");
    dialog.Controls().cmdCancel->click();
  });
  selector::mnuToolsChart_Click(prompt, page, port);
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
    // Index 4 is the line chart, whose chart-type code is also 4. The last field returned is that
    // code and not the index; it replaces the proposed 53.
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
  selector::mnuToolsChartExcel_Click(prompt, page, port);
  delete poll.data();
  ASSERT_EQ(prompt.Texts().size(), 1u);
  // rfind from position 0 finds only a match at the very start, so the error number is pinned
  // while the rest of the text may vary.
  EXPECT_EQ(prompt.Texts()[0].rfind("Extraction Error: 3078  ", 0), 0u) << prompt.Texts()[0];
  EXPECT_EQ(prompt.BusyDepth(), 0);
}

}  // namespace
