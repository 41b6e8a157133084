// The chart window offscreen: its chart file through the file dialogs, printing to a PDF file,
// copying, Edit Chart, and the windows that Tools, "&Chart..." opens.

#include <gtest/gtest.h>

#include <QAbstractBarSeries>
#include <QAbstractSeries>
#include <QBarSet>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPushButton>

#include <fstream>
#include <regex>

#include "chart_commands_fixture.h"
#include "diagram/forms/chart_builder.h"
#include "diagram/forms/frm_chart_form.h"
#include "support/command_output.h"
#include "support/strict_prompt.h"
#include "support/temp_dir.h"
#include "ui_frmChartForm.h"
#include "widgets/print_seam.h"

namespace {

using dao::Value;

// The first row holds the periods behind an empty corner cell, and each later row a name and its
// values. HIGH carries an empty cell and a text, so a round trip through a file has to keep the
// kinds of cells apart, and a chart gets no number for HIGH in either period.
const selector::ChartData kWindowTable = {{Value(), Value(2005.0), Value(2010.0)},
                                    {Value("BASE"), Value(1.0), Value(2.0)},
                                    {Value("HIGH"), Value(), Value("n/a")}};

// Qt lists hidden top-level widgets too, so the visibility check is what narrows the result to
// windows on show. The pointers are plain and own nothing; whoever calls this decides which
// windows to delete.
std::vector<frmChartForm*> ChartWindows() {
  std::vector<frmChartForm*> windows;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<frmChartForm*>(widget); window && window->isVisible()) windows.push_back(window);
  return windows;
}

// The window is built on the fixture's prompt, so TearDown deletes it before the members, and the
// prompt with them, are destroyed. Every test starts with a shown chart of type 53, the flat
// stacked columns, titled "Coal".
class ChartWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    window = new frmChartForm(prompt);
    window->SetChartTitle("Coal");
    window->SetChartType(53);
    window->CreateChart(kWindowTable);
    window->resize(640, 480);
    window->show();
  }
  void TearDown() override {
    // The QPointer turns null if the window has already been destroyed, and deleting null does
    // nothing, so this holds either way.
    delete window.data();
    // The print path is set by a free function and not on the window, so it would outlast the test
    // and keep pointing into a temporary directory.
    widgets::SetPrintToPdf("");
  }
  QAbstractSeries::SeriesType ShownType() const { return window->Chart()->series().at(0)->type(); }

  testsupport::TempSettings store;
  testsupport::StrictPrompt prompt;
  testsupport::TempDir dir;
  QPointer<frmChartForm> window;
};

TEST_F(ChartWindow, ASavedChartOpensInAnotherWindowAsItWas) {
  const std::string path = dir.File("coal.cht");
  // A file is already there, so saving has to replace it. The unnamed stream closes at the end of
  // the statement, which puts the text on disk before the save runs.
  std::ofstream(path) << "an older file";
  // The answer is handed over before the action is triggered, because the dialog asks for it while
  // trigger() is still running.
  prompt.Text(path);
  window->Controls().keySave->trigger();
  ASSERT_EQ(prompt.FileDialogs().size(), 1u);
  EXPECT_EQ(prompt.FileDialogs()[0].title, "Save Chart");
  EXPECT_TRUE(prompt.FileDialogs()[0].replaceQuietly);
  EXPECT_EQ(prompt.FileDialogs()[0].filters, std::vector<std::string>({"Chart (*.cht)|*.cht", "All Files (*.*)|*.*"}));

  // The second window shares the prompt, so its dialogs are appended to the same list; that is why
  // back() is read below.
  frmChartForm other(prompt);
  prompt.Text(path);
  other.Controls().mnuFileOpen->trigger();
  EXPECT_EQ(prompt.FileDialogs().back().title, "Open Chart");
  EXPECT_EQ(other.ChartTitle(), "Coal");
  EXPECT_EQ(other.ChartType(), 53);
  EXPECT_EQ(other.Table(), (selector::ChartData{{Value(), Value(2005.0), Value(2010.0)},
                                                {Value("BASE"), Value(1.0), Value(2.0)},
                                                {Value("HIGH"), Value(), Value("n/a")}}));
  EXPECT_EQ(other.Chart()->series().at(0)->type(), QAbstractSeries::SeriesTypeStackedBar);

  // Cancelled dialogs, and a file holding no chart, change nothing and say nothing.
  const std::string notAChart = dir.File("notes.cht");
  // The text is well-formed JSON, so opening has to turn it down by what it holds and not because
  // it fails to parse.
  std::ofstream(notAChart) << "{\"format\": \"ZorvelChart\", \"version\": 7}";
  // One answer for each of the three calls below, in their order: the save is cancelled, the first
  // open is cancelled, and the second open gets the file without a chart.
  prompt.Text(std::nullopt).Text(std::nullopt).Text(notAChart);
  other.mnuFileSave_Click();
  other.mnuFileOpen_Click();
  other.mnuFileOpen_Click();
  EXPECT_EQ(other.ChartTitle(), "Coal");
  EXPECT_EQ(other.Table().size(), 3u);
  EXPECT_TRUE(prompt.Messages().empty());
}

TEST_F(ChartWindow, PrintsOnePageAndCopiesItsPicture) {
  const std::string pdf = dir.File("chart.pdf");
  // This comes before the trigger, since printing starts inside it.
  widgets::SetPrintToPdf(pdf);
  window->Controls().keyPrint->trigger();
  EXPECT_TRUE(prompt.Messages().empty());
  // The path stands in single quotes so that the shell passes it to pdfinfo as one argument.
  const testsupport::CommandOutput info = testsupport::RunCommand("pdfinfo '" + pdf + "'");
  ASSERT_EQ(info.code, 0) << info.out;
  // The line break straight after the 1 is what makes this exactly one page: "Pages: 12" would not
  // match.
  EXPECT_TRUE(std::regex_search(info.out, std::regex("\nPages: +1\n"))) << info.out;

  window->Controls().mnuEditCopy->trigger();
  const QImage copied = QApplication::clipboard()->image();
  // The view's size is in logical pixels and the picture's in device pixels. At a ratio of 2, a
  // view of 600 by 400 gives a picture of 1200 by 800.
  EXPECT_EQ(copied.size(), window->Controls().oleChart->size() * window->devicePixelRatio());
}

// The default style and the 3-D stacked columns draw each column as a box: on the copied picture
// the front of BASE's 2010 column has its set's colour, just above its top edge the lighter top
// and just right of its right edge the darker side; the flat styles have neither.
TEST_F(ChartWindow, TheThreeDStylesDrawBoxesWithTheirTopsAndSides) {
  const struct {
    int code;  // 0: never set, the default
    bool threeD;
  } cases[] = {{0, true}, {-4100, true}, {55, true}, {3, false}, {53, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    frmChartForm chartWindow(prompt);
    // Code 0 skips the call, so that the window keeps the type it starts with.
    if (c.code != 0) chartWindow.SetChartType(static_cast<std::int16_t>(c.code));
    chartWindow.CreateChart(kWindowTable);
    chartWindow.resize(640, 480);
    chartWindow.show();
    // The resize and the layout of the chart have to be done before the copy, because the points
    // sampled below are worked out from the current layout.
    QApplication::processEvents();
    chartWindow.Controls().mnuEditCopy->trigger();
    const QImage picture = QApplication::clipboard()->image();
    ASSERT_FALSE(picture.isNull());
    QChart* chart = chartWindow.Chart();
    auto* bars = static_cast<QAbstractBarSeries*>(chart->series().at(0));
    const QColor front = bars->barSets().at(0)->color();
    // BASE's 2010 column: alone in its stack, the first of two side by side.
    const bool stacked = c.code == 55 || c.code == 53;
    // Categories count from 0, so 2010 is centred on 1. A stacked column fills 0.5 to 1.5. Side by
    // side, the two sets share 0.75 to 1.25, and BASE takes the first half, up to 1.0.
    const double left = stacked ? 0.5 : 0.75, right = stacked ? 1.5 : 1.0;
    const QChartView* view = chartWindow.Controls().oleChart;
    const double ratio = picture.devicePixelRatio();
    // Takes a point in data units to a pixel of the picture: data to chart position, then the
    // shift, then scene, view and device pixels. The shift is in chart units with y growing
    // downwards, so a negative y moves up.
    const auto at = [&](double category, double value, QPointF shift) {
      const QPoint point = view->mapFromScene(chart->mapToScene(chart->mapToPosition({category, value}, bars) + shift));
      return picture.pixelColor(QPoint(static_cast<int>(point.x() * ratio), static_cast<int>(point.y() * ratio)));
    };
    // The differences of the three channels are added up. Being 10 off in each gives 30 and
    // passes; 15, 15 and 10 give 40 and fail.
    const auto near = [](const QColor& a, const QColor& b) {
      return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 40;
    };
    const double middle = (left + right) / 2;
    // The column reaches 2.0, so 1.0 is half way up its front, well away from the edges.
    const QColor shownFront = at(middle, 1.0, {});
    const QColor aboveTop = at(middle, 2.0, {4, -3});
    const QColor besideSide = at(right, 1.0, {3, 0});
    EXPECT_TRUE(near(shownFront, front)) << shownFront.name().toStdString() << " " << front.name().toStdString();
    // Comparing with the flag tests both directions: a box must show the lighter top, and a flat
    // column must not.
    EXPECT_EQ(near(aboveTop, front.lighter(135)), c.threeD) << aboveTop.name().toStdString();
    EXPECT_EQ(near(besideSide, front.darker(140)), c.threeD) << besideSide.name().toStdString();
  }
}

TEST_F(ChartWindow, EditChartIsCheckedWhileItsOptionsShowAndRebuildsTheChartEveryTime) {
  // Every click opens the options: the first chooses a line chart, the second a scatter plot.
  for (const auto& [style, shown] : {std::pair{4, QAbstractSeries::SeriesTypeLine},  // "Line Chart"
                                     std::pair{5, QAbstractSeries::SeriesTypeScatter}}) {  // "Scatter Plot"
    bool checkedWhileShown = false;
    // The handler is set up first because trigger() returns only after the dialog has closed. The
    // check marks are read inside it, while the options are open. The copy "style = style" is
    // there because C++17 lambdas cannot capture a structured binding.
    testsupport::WhenModalShows<frmChartOptions>([&, style = style](frmChartOptions& dialog) {
      checkedWhileShown = window->Controls().mnuEditChart->isChecked() && window->Controls().keyEdit->isChecked();
      dialog.Controls().cboStyle->setCurrentIndex(style);
      dialog.Controls().cmdOK->click();
    });
    (style == 4 ? window->Controls().keyEdit : window->Controls().mnuEditChart)->trigger();
    EXPECT_TRUE(checkedWhileShown) << style;
    EXPECT_FALSE(window->Controls().mnuEditChart->isChecked()) << style;
    EXPECT_FALSE(window->Controls().keyEdit->isChecked()) << style;
    EXPECT_EQ(ShownType(), shown) << style;
  }
  EXPECT_EQ(window->ChartType(), -4169);
}

// The chart's measure of its texts: at that width every legend entry and category label shows
// whole, where a narrower chart cuts them.
TEST_F(ChartWindow, AtTheWidthItsTextsNeedTheLegendAndTheCategoriesShowWhole) {
  selector::ChartData table = {{Value()}};
  // Twelve periods, 2005 to 2060 in steps of 5. The loop below gives each region as many values,
  // so no row is shorter than the header.
  for (int year = 2005; year <= 2060; year += 5) table[0].push_back(Value(double(year)));
  for (const char* region : {"REGION1", "REGION2", "REGION3"}) {
    table.push_back({Value(std::string("ACT_BND: ") + region + ", PPCOAL, ANNUAL, UP")});
    for (size_t k = 1; k < table[0].size(); ++k) table.back().push_back(Value(double(k)));
  }
  window->CreateChart(table);
  QChartView* view = window->Controls().oleChart;
  // A text that was cut shows "..." in the scene, so counting those visible items tells how many
  // labels did not fit.
  const auto cutTexts = [view] {
    int cut = 0;
    for (QGraphicsItem* item : view->scene()->items())
      if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
        cut += text->toPlainText().contains("...") ? 1 : 0;
    return cut;
  };
  window->resize(640, 480);
  QCoreApplication::processEvents();
  // Without a cut at 640 pixels, the zero expected at the end would prove nothing.
  EXPECT_GT(cutTexts(), 0);
  // The measure is for the chart alone, so what the window adds around the view is kept on top.
  // With a window of 640, a view of 620 and a need of 900, the window becomes 920 wide.
  window->resize(window->width() - view->width() + diagram::ChartWidthForWholeTexts(*window->Chart()), 480);
  QCoreApplication::processEvents();
  EXPECT_EQ(cutTexts(), 0);
}

using ChartCommandsWindow = diagramtest::ChartCommandsTest;

TEST_F(ChartCommandsWindow, EachChartCommandOpensAWindowWithTheOptionsChosen) {
  grid.SetSelection({12, 1, 14, 3});
  const selector::ChartData table = port.NewExtract("vasTID")->Extract();
  for (const char* subTitle : {"First", "Second"}) {
    // The handler is set up again in each pass, ahead of the command that opens the options.
    testsupport::WhenModalShows<frmChartOptions>([&](frmChartOptions& dialog) {
      dialog.Controls().cboSubTitle->setEditText(subTitle);
      dialog.Controls().cboStyle->setCurrentIndex(5);  // "Scatter Plot"
      dialog.Controls().cmdOK->click();
    });
    selector::mnuToolsChart_Click(prompt, page, port);
  }
  const std::vector<frmChartForm*> windows = ChartWindows();
  ASSERT_EQ(windows.size(), 2u);
  for (frmChartForm* window : windows) {
    EXPECT_EQ(window->ChartTitle(), "Region: R1");
    EXPECT_EQ(window->ChartType(), -4169);
    EXPECT_EQ(window->Chart()->series().at(0)->type(), QAbstractSeries::SeriesTypeScatter);
    EXPECT_EQ(window->Table(), table);
  }
  // The order of the top-level widgets is not fixed, so the test asks only that the sub-titles
  // differ, not which window has which.
  EXPECT_NE(windows[0]->ChartSubTitle(), windows[1]->ChartSubTitle());
  EXPECT_EQ(prompt.BusyDepth(), 0);
  // The windows stay open after the command returns. Left alive, they would turn up in a later
  // call of ChartWindows.
  for (frmChartForm* window : windows) delete window;
}

}  // namespace
