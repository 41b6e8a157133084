/*
 * Pins down the geometry of the main window. The plain tests pass a client size in twips and a
 * view number to LayoutMainWindow and compare the returned boxes, either with each other or with
 * fixed numbers. The HomeLayout tests show a real window and check that its widgets take those
 * boxes converted to pixels, that captions fit their controls, and that the two grids are placed
 * again only when the view changes or the caller insists.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTreeWidget>

#include <cstdlib>
#include <string>
#include <vector>

#include "data_page_double.h"
#include "services/services.h"
#include "shell/frm_home.h"
#include "shell/home_layout.h"
#include "shell/program_home.h"
#include "shell_testing.h"
#include "widgets/twips.h"

namespace {

using shell::Box;
using shell::ClientArea;
using shell::Layout;

// Rounding to whole twips may put an edge one twip off.
void ExpectNear(int actual, int expected, const std::string& what) { EXPECT_LE(std::abs(actual - expected), 1) << what; }

// Checks relations between boxes instead of absolute places, so the same expectations hold for
// narrow, wide and large-font clients. The text in "at" names the size and view of a failing case.
TEST(LayoutMainWindow, KeepsItsRulesAtEverySize) {
  // Only the third has room for the item frame's label at 35 % of the data page (the last has a
  // label of a larger font).
  const ClientArea sizes[] = {
      {12975, 8655}, {11100, 7800}, {24000, 16500}, {11100, 7800, shell::design::tbToolbar, 270, 600}};
  for (const ClientArea& client : sizes) {
    for (int view : {0, 1, 2}) {
      const Layout layout = shell::LayoutMainWindow(client, view);
      const std::string at = std::to_string(client.width) + "x" + std::to_string(client.height) + " view " +
                             std::to_string(view) + ": ";
      const Box& home = layout.at("mfraHome");
      // The page starts at 480 and its height gives up the status bar and 450 more. A client 8655
      // high with a status bar of 270 leaves 8655 - 270 - 450 = 7935.
      EXPECT_EQ(home, (Box{0, 480, client.width, client.height - client.statusBarHeight - 390 - 60})) << at;

      const Box& scenarios = layout.at("fraScenarios");
      const Box& cases = layout.at("fraCases");
      EXPECT_EQ(scenarios.height, cases.height) << at;
      EXPECT_EQ(cases.top, scenarios.Bottom() + 30) << at;
      // Two equal frames and the gap of 30 must share the height, so an odd remainder is rounded.
      // For the height of 7935 the frames are 3938 each: 3938 + 30 + 3938 = 7906, one more than
      // 7905.
      ExpectNear(cases.Bottom(), home.height - 30, at + "the case frame ends 30 above the page's bottom");
      EXPECT_EQ(cases.width, home.width - 60) << at;

      const Box& list = layout.at("lvScenarios");
      const Box& selected = layout.at("lvSelectedScenarios");
      // The gap between the two lists holds a column of buttons 330 wide with 60 on either side.
      // With the left list ending at 150 + 6728 = 6878, the right one starts at 6878 + 450 = 7328.
      EXPECT_EQ(selected.left, list.Right() + 120 + 330) << at;
      EXPECT_EQ(selected.height, list.height) << at;
      EXPECT_EQ(layout.at("cmdAddScen").left, list.Right() + 60) << at;
      EXPECT_EQ(layout.at("cmdRemoveAllScen"), (Box{list.Right() + 60, 1500, 330, 330})) << at;
      EXPECT_EQ(layout.at("lblSelectedScenarios").top, selected.top - 225) << at;
      EXPECT_EQ(layout.at("cmdHomeCreateScen").top, list.Bottom() + 60) << at;
      // Buttons under the scenario list are 840 wide and 30 apart, so this one, in the fourth
      // place, starts at 150 + 3 * 870 = 2760 when the list starts at 150.
      EXPECT_EQ(layout.at("cmdHomeEditScen").left, list.left + 3 * (840 + 30)) << at;
      EXPECT_EQ(layout.at("cmdHomeBatchRun").left, selected.left + 3 * (1125 + 30)) << at;
      EXPECT_EQ(layout.at("cmdHomeImportCase").left, layout.at("cmdEditCase(3)").Right() + 150) << at;
      EXPECT_EQ(layout.at("cmdViewQC").left, layout.at("cmdViewLst").Right() + 30) << at;
      EXPECT_EQ(layout.at("cmdHomeResults").left, layout.at("lvSelectedCases").left) << at;
      EXPECT_EQ(layout.at("linToolbarLight").Right(), client.width - 30) << at;

      const Box& data = layout.at("fraData");
      // The height gives up the status bar and 1230 more: 8655 - 270 - 1230 = 7155.
      EXPECT_EQ(data, (Box{120, 1110, client.width - 240, client.height - client.statusBarHeight - 630 - 60 - 540}))
          << at;
      const Box& items = layout.at("lvItems(0)");
      const Box& label = layout.at("lblItemName");
      EXPECT_EQ(label.height, std::max(450, client.itemLabelHeight)) << at;
      EXPECT_LE(label.Bottom() + 90, layout.at("fraItem").height) << at << "the item label stays whole in its frame";
      // The larger of two limits wins. With a data height of 7155, 35 % is 2504, but the label
      // needs the list to reach 2790, so the label decides. With a client height of 16500 the data
      // page is 15000 high, 35 % is 5250, and the percentage decides.
      ExpectNear(items.Bottom(), std::max(data.height * 35 / 100, items.top + label.Bottom() + 90),
                 at + "the item list ends at 35 %, or lower for the item label");
      EXPECT_EQ(layout.at("fraItem").Right(), data.width - 60) << at;
      EXPECT_EQ(layout.at("fraItem").Bottom(), items.Bottom()) << at;
      EXPECT_EQ(layout.at("cmdEditNamedFilter").left, layout.at("cmdEnhanceSubsetItems").Right() + 60) << at;
      const Box& info = layout.at("cmdClusterInfo");
      EXPECT_EQ(info.Right(), data.width) << at;
      EXPECT_EQ(info.top, items.Bottom() + 60) << at;
      EXPECT_EQ(layout.at("cboTypeData").Right(), info.left - 60) << at;
      EXPECT_EQ(layout.at("cboCluster(0)").Right(), layout.at("cboTypeData").left - 60) << at;
      EXPECT_EQ(layout.at("lblSubset").top, info.top + 30) << at;

      const Box& series = layout.at("vasT");
      const Box& independent = layout.at("vasTID");
      EXPECT_EQ(series.top, info.Bottom() + 60) << at;
      EXPECT_EQ(series.width, data.width) << at;
      // Only view 2 stacks the two grids, at equal height. In views 0 and 1 they share one box,
      // and the space left at the bottom is 120 instead of 60.
      if (view == 2) {
        EXPECT_EQ(independent.height, series.height) << at;
        EXPECT_EQ(independent.top, series.Bottom() + 60) << at;
        ExpectNear(independent.Bottom(), data.height - 60, at + "both grids leave 60 at the bottom");
      } else {
        EXPECT_EQ(independent, series) << at;
        EXPECT_EQ(series.Bottom(), data.height - 120) << at;
      }
    }
  }
}

// Fixed numbers settle what the relations leave open, such as how the width is split between the
// lists: 6728 on the left and 5437 on the right, which ends at 12765, 150 short of the frame's
// width of 12915.
TEST(LayoutMainWindow, GivesTheDesignedClientItsFormulaPlaces) {
  const Layout layout = shell::LayoutMainWindow({12975, 8655}, 0);
  EXPECT_EQ(layout.at("fraScenarios"), (Box{30, 0, 12915, 3938}));
  EXPECT_EQ(layout.at("lvScenarios"), (Box{150, 420, 6728, 3053}));
  EXPECT_EQ(layout.at("lvSelectedScenarios"), (Box{7328, 420, 5437, 3053}));
  EXPECT_EQ(layout.at("tabDataTabs"), (Box{60, 630, 12855, 7695}));
  EXPECT_EQ(layout.at("lvItems(0)"), (Box{0, 600, 9465, 2190}));  // lower than 35 % for the item label
  EXPECT_EQ(layout.at("cboGroups(0)"), (Box{1805, 150, 7635, 345}));
}

TEST(ClientWidthForLists, TheNarrowestClientWhereEachListOfAPairIsWideEnough) {
  const struct {
    int left, right;
  } needs[] = {{8084, 5282}, {6782, 5282}, {3000, 7000}, {100, 100}};
  for (const auto& need : needs) {
    // One width has to satisfy both needs at once, since the lists share the client in a split the
    // caller can't choose. A pair such as 3000 and 7000 lets the right list decide, although the
    // left one is normally the wider.
    const int width = shell::ClientWidthForLists(need.left, need.right);
    const Layout layout = shell::LayoutMainWindow({width, 8655}, 0);
    for (const char* list : {"lvScenarios", "lvCases"}) EXPECT_GE(layout.at(list).width, need.left) << width;
    for (const char* list : {"lvSelectedScenarios", "lvSelectedCases"})
      EXPECT_GE(layout.at(list).width, need.right) << width;
    // Shows that the width is the smallest and not merely sufficient: 15 twips less, one pixel at
    // 96 dpi, already leaves one of the lists too narrow.
    const Layout narrower = shell::LayoutMainWindow({width - 15, 8655}, 0);
    EXPECT_TRUE(narrower.at("lvCases").width < need.left || narrower.at("lvSelectedCases").width < need.right)
        << width;
  }
}

// The sides are raised independently: at 15000 by 7000 the width stays and only the height goes up
// to 8500. A side exactly at its minimum is left as it is.
TEST(ClampToMinimumSize, RaisesEachSideToTheMinimum) {
  EXPECT_EQ(shell::ClampToMinimumSize({9000, 7000}), (shell::OuterSize{11300, 8500}));
  EXPECT_EQ(shell::ClampToMinimumSize({15000, 7000}), (shell::OuterSize{15000, 8500}));
  EXPECT_EQ(shell::ClampToMinimumSize({11300, 9000}), (shell::OuterSize{11300, 9000}));
}

class HomeLayout : public shelltest::ShellTest {};

// Converts position and size separately, so a right or bottom edge is the sum of two rounded
// numbers and may differ from converting the edge itself.
QRect Pixels(const Box& box) {
  return {widgets::Pixels(box.left), widgets::Pixels(box.top), widgets::Pixels(box.width), widgets::Pixels(box.height)};
}

TEST_F(HomeLayout, TheWindowIsLaidOutAndKeptAtItsMinimumSize) {
  shelltest::ProgramHome home(prompt);
  shelltest::DataPageDouble page;
  // Puts the double in place as the window's data page for this scope. It is declared after both
  // the window and the double, so it is undone before either of them is destroyed.
  const services::ScopedMember shown(home.Services().dataPage, page);
  home.show();
  auto* data = home.findChild<QWidget*>("fraData");
  // Stand for the controls of a second data tab. They must exist under these names before the
  // resize, because the resize is what gives them the size of the first tab's controls. Their
  // parent owns them.
  auto* secondTabGroups = new QWidget(data);
  secondTabGroups->setObjectName("cboGroups(1)");
  auto* secondTabItems = new QTreeWidget(data);
  secondTabItems->setObjectName("lvItems(1)");

  // Far below the minimum, so the window has to grow back. The minimum applies to the outer size,
  // which is why the frame geometry is compared.
  home.resize(400, 300);
  EXPECT_EQ(home.frameGeometry().width(), widgets::Pixels(11300));
  EXPECT_EQ(home.frameGeometry().height(), widgets::Pixels(8500));
  home.resize(1100, 800);
  EXPECT_GT(page.restores, 0);

  auto* client = home.centralWidget();
  // The layout expects a height that includes the status bar and subtracts it itself, while the
  // central widget ends above the bar; its height is therefore added back.
  const ClientArea area{widgets::Twips(client->width()),
                        widgets::Twips(client->height() + home.statusBar()->height()), shell::design::tbToolbar,
                        widgets::Twips(home.statusBar()->height())};
  const Layout layout = shell::LayoutMainWindow(area, 0);
  for (const char* name : {"mfraHome", "fraCases", "lvSelectedCases", "cmdHomeSyncScen", "fraData", "vasTID"})
    EXPECT_EQ(home.findChild<QWidget*>(name)->geometry(), Pixels(layout.at(name))) << name;
  EXPECT_EQ(secondTabGroups->width(), Pixels(layout.at("cboGroups(0)")).width());
  EXPECT_EQ(secondTabItems->size(), Pixels(layout.at("lvItems(0)")).size());
}

// The captions of the main window's own buttons and labels (not its dialogs') that do not fit their
// controls at the application font. A button's caption keeps clear of its frame.
std::vector<std::string> CutCaptions(const frmHome& home) {
  std::vector<std::string> cut;
  for (const QPushButton* button : home.findChildren<QPushButton*>()) {
    // remove() changes the string in place, so it works on a copy of the caption. The ampersands
    // only mark access keys and take no width on the button.
    const QString text = QString(button->text()).remove('&');
    // findChildren() also descends into dialogs owned by the main window; their controls report
    // the dialog as their window and are passed over.
    if (text.isEmpty() || button->window() != &home) continue;
    // One pixel more than the style's frame, kept free on both sides. With a frame of 2 a button
    // 60 wide has 60 - 2 * 3 = 54 pixels for its caption.
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button) + 1;
    if (button->fontMetrics().horizontalAdvance(text) > button->width() - 2 * frame) cut.push_back(text.toStdString());
  }
  for (const QLabel* label : home.findChildren<QLabel*>()) {
    const QString text = label->text();
    if (label->window() != &home) continue;
    if (label->fontMetrics().horizontalAdvance(text) > label->width()) cut.push_back(text.toStdString());
  }
  return cut;
}

TEST_F(HomeLayout, EveryCaptionFitsItsControlAtTheApplicationFont) {
  const QFont original = QApplication::font();
  // Zero keeps the font the application started with; 13 tries a larger one.
  for (const int points : {0, 13}) {
    QFont font = original;
    if (points > 0) font.setPointSize(points);
    // Set before the window is built, so that the window starts out with this font.
    QApplication::setFont(font);
    SCOPED_TRACE(font.pointSize());
    shelltest::ProgramHome home(prompt);
    home.show();
    home.resize(1, 1);  // the smallest window: the controls keep their designed widths
    // Comparing with an empty list makes a failure print the captions that are cut.
    EXPECT_EQ(CutCaptions(home), std::vector<std::string>{});
  }
  // The font belongs to the whole application and would carry over into later tests. The checks in
  // the loop are EXPECTs, which don't leave the test early and so let it reach this line.
  QApplication::setFont(original);
}

TEST_F(HomeLayout, TheGridsFollowTheViewOfTheCurrentTab) {
  shelltest::ProgramHome home(prompt);
  shelltest::DataPageDouble tab;
  tab.facts = selector::SelectorFacts{.component = "T", .gridView = 0};
  const services::ScopedMember shown(home.Services().dataPage, tab);
  home.show();
  home.resize(1000, 700);
  auto* series = home.findChild<QWidget*>("vasT");
  auto* independent = home.findChild<QWidget*>("vasTID");
  const QRect whole = series->geometry();
  EXPECT_EQ(independent->geometry(), whole);

  // Changes the installed double in place; the window learns of the new view only when
  // ResizeTables asks the page again.
  tab.facts->gridView = 2;
  home.ResizeTables(false);
  EXPECT_EQ(series->height(), independent->height());
  // QRect::bottom() is the last row inside the rectangle, so a strict comparison is enough to show
  // that the grids don't overlap.
  EXPECT_LT(series->geometry().bottom(), independent->y());
  const QRect stacked = series->geometry();

  series->setGeometry(whole);  // as a grid enlarged over the data page would be
  home.ResizeTables(false);    // the same view again changes nothing
  EXPECT_EQ(series->geometry(), whole);
  // True places the grids again even though the view is the same, which undoes the enlarged
  // geometry set above.
  home.ResizeTables(true);
  EXPECT_EQ(series->geometry(), stacked);
}

}  // namespace
