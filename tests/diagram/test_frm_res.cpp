// The diagram window offscreen: its settings and popup, Refresh and Synchronize, the scroll bars,
// clicks that walk to another item, printing to a PDF file, its size and its place.

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <filesystem>
#include <regex>

#include "diagram/diagram_host.h"
#include "diagram/forms/frm_res.h"
#include "diagram_test.h"
#include "items/forms/frm_io.h"
#include "platform/settings/user_settings.h"
#include "support/command_output.h"
#include "support/modal_dialog.h"
#include "support/qt_application.h"
#include "support/temp_dir.h"
#include "ui_frmRES.h"
#include "widgets/print_seam.h"

namespace {

using namespace diagramtest;

// The main window as the diagram sees it: a current item, and the walks it was asked for.
class ScriptedHost : public diagram::DiagramHost {
 public:
  std::string CurrentItem() override { return current; }
  void ChangeItemByName(const std::string& component, const std::string& key) override {
    changes.emplace_back(component, key);
  }
  // Counts the calls, so the closing test can tell a single notice from a repeated one.
  void DiagramClosed() override { ++closed; }

  std::string current;
  // Walks in call order, component first and key second: "T" goes with a process, "E" with a
  // commodity.
  std::vector<std::pair<std::string, std::string>> changes;
  int closed = 0;
};

class DiagramWindow : public DiagramTest {
 protected:
  void SetUp() override {
    DiagramTest::SetUp();
    Commodity("ELC").Commodity("COA");
    // Ten inputs outnumber the rows that fit at a height of 160 pixels, which gives the tests a
    // scroll range and a "+" marker.
    for (int k = 1; k <= 10; ++k) Commodity("C" + std::to_string(k)).Link("MANY", "TOP-IN", "C" + std::to_string(k));
    Process("MANY").Link("MANY", "TOP-OUT", "ELC");
    Process("PPCOAL").Link("PPCOAL", "TOP-IN", "COA").Link("PPCOAL", "TOP-OUT", "ELC");
    Open();
    // The QPointer turns null when the window is destroyed, so the delete in TearDown does nothing
    // after a test that closed the window itself.
    window = new frmRES(prompt, Opened(), settings, selection, host);
    window->resize(800, 500);
    window->BeforeShow();
    window->show();
  }
  void TearDown() override {
    // The window was built on the open model, settings, selection and host, so it goes before the
    // base fixture is torn down.
    delete window.data();
    // The PDF path is not part of the fixture; left set, it would carry over into a later test's
    // printing.
    widgets::SetPrintToPdf("");
    DiagramTest::TearDown();
  }
  // The point of picTest, in twips, at the middle of the left column's name box of row r.
  std::pair<double, double> LeftNameBox(int r) const {
    // Repeats the window's layout in twips. For a picture 12000 wide, c is (12000 - 800) / 2 =
    // 5600, the box starts at 5600 - 4150 = 1450, and 1400 more gives x = 2850. Row 2 gives y =
    // 1440 + 280 = 1720.
    const double width = window->Controls().picTest->width() * window->TwipsPerPixelX();
    const int c = diagram::Twips((width - 800) / 2);
    return {c - 4150 + 1400.0, 720.0 * r + 280};
  }
  // Reads the stored value and not the menu's state, so a toggle that changed only the screen
  // would fail.
  std::string Setting(const char* key) { return settings::GetSetting("RES", key); }

  ScriptedHost host;
  QPointer<frmRES> window;
};

TEST_F(DiagramWindow, FirstShowUsesTheDefaultsAndTheTogglesWriteThemBack) {
  EXPECT_EQ(window->Diagram().Colours(), diagram::DiagramColours{});
  EXPECT_FALSE(window->Entry("mnuPopupIncreaseColorContrast")->isChecked());
  EXPECT_TRUE(window->Entry("mnuPopupScrollLHSRHSTogether")->isChecked());
  EXPECT_FALSE(window->Entry("mnuPopupEmissionsOnRES")->isChecked());
  // The || inside EXPECT_FALSE demands that each entry is both hidden and disabled.
  for (const char* name :
       {"mnuPopupBrowseDerivedEmissions", "mnuPopupShowDerivedEmissions", "mnuPopupShowExplicitEmissions"})
    EXPECT_FALSE(window->Entry(name)->isVisible() || window->Entry(name)->isEnabled()) << name;
  // The text names the colour a click leads to, so it says White while the background is black.
  EXPECT_EQ(window->Entry("mnuPopupBlackBackground")->text().toStdString(), "S&witch Background to White");

  window->SetItem("ELC!REGION1");
  QFont bold = QApplication::font();  // a title bar's
  bold.setBold(true);
  // The window must be wide enough for its whole title in bold; std::min lowers the demand on a
  // screen too narrow for that.
  EXPECT_GE(window->width(), std::min(QFontMetrics(bold).horizontalAdvance(window->windowTitle()),
                                      window->screen()->availableGeometry().width() - 1))
      << window->windowTitle().toStdString();
  window->Entry("mnuPopupBlackBackground")->trigger();
  EXPECT_EQ(window->Entry("mnuPopupBlackBackground")->text().toStdString(), "S&witch Background to Black");
  EXPECT_EQ(Setting("BlackBackground"), "False");
  EXPECT_EQ(window->Diagram().Colours().back, 16777215);
  // The pixel near the corner shows that the picture was drawn again at once, not only that the
  // colour setting changed.
  const QImage picture = window->Controls().picTest->pixmap().toImage();
  EXPECT_EQ(picture.pixelColor(2, 2), QColor(Qt::white));

  window->Entry("mnuPopupIncreaseColorContrast")->trigger();
  EXPECT_EQ(Setting("IncreaseColorContrast"), "True");
  window->Entry("mnuPopupScrollLHSRHSTogether")->trigger();
  EXPECT_EQ(Setting("ScrollLHSRHSTogether"), "False");
  EXPECT_EQ(window->Entry("mnuPopupScrollLHSRHSTogether")->isChecked(), false);
  // The toggles redraw but must not lose the item on show.
  EXPECT_EQ(window->Item(), "ELC!REGION1");
}

TEST_F(DiagramWindow, RefreshAndSynchronizeReadTheListsAgainFromTheTop) {
  window->resize(800, 160);  // fewer rows than MANY's ten inputs
  window->SetItem("MANY!REGION1");
  // Scrolling to the end first matters: if the list already stood at row 1, the check after
  // Refresh would prove nothing.
  window->Controls().VScrollLeft->setValue(window->Controls().VScrollLeft->maximum());
  EXPECT_GT(window->Diagram().FirstLeft(), 1);
  window->mnuPopupRefresh_Click();
  EXPECT_EQ(window->Diagram().FirstLeft(), 1);
  // Synchronize takes its item from the host's CurrentItem, so the host has to name PPCOAL before
  // the call.
  host.current = "PPCOAL!REGION1";
  window->mnuPopupSync_Click();
  EXPECT_EQ(window->Item(), "PPCOAL!REGION1");
  EXPECT_EQ(window->Diagram().CurrentTechnology(), "PPCOAL");
}

TEST_F(DiagramWindow, ScrollBarsSetInCodeDrawNothingMore) {
  // The answer is queued first because SetItem raises its message before it returns.
  prompt.Press(ui::Answer::OK);
  window->SetItem("GONE!REGION1");  // the bars get their ranges while no view is on show
  // GONE is not in the model. If giving the bars their ranges set off another draw, the complaint
  // would come a second time.
  EXPECT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(window->Controls().VScrollLeft->value(), 1);
}

TEST_F(DiagramWindow, AClickOnANameBoxWalksThereAndAMarkerOffersTheList) {
  window->SetItem("ELC!REGION1");
  const auto [x, y] = LeftNameBox(2);  // MANY, then PPCOAL
  window->picTest_MouseDown(Qt::LeftButton, x, y);
  ASSERT_EQ(host.changes.size(), 1u);
  EXPECT_EQ(host.changes[0], std::make_pair(std::string("T"), std::string("PPCOAL!REGION1")));
  // The walk is carried out here as well as reported to the host: the view changes from commodity
  // to process.
  EXPECT_EQ(window->Diagram().CurrentView(), diagram::View::Process);
  EXPECT_EQ(window->Item(), "PPCOAL!REGION1");

  window->SetItem("MANY!REGION1");
  window->resize(800, 160);  // fewer rows than inputs
  // Asks the layout code how many rows fit for 10 inputs and 1 output. The assertion below stops
  // the test if they all fit, since there would be no marker to press.
  const int rows = diagram::ProcessViewRows(window->Controls().picTest->height() * window->TwipsPerPixelY(), 10, 1);
  ASSERT_LT(rows, 10);
  const double width = window->Controls().picTest->width() * window->TwipsPerPixelX();
  // The marker stands one row below the last label shown. With 4 rows the press is at y = 775 +
  // 250 * 5 + 50 = 2075; in a picture 12000 wide its x is 3000 - 550 = 2450.
  const double plusLeft = diagram::Twips((width - 6000) / 2) - 500 - 50;
  std::vector<std::string> offered;
  // Set up before the press, because the modal dialog holds picTest_MouseDown until it is closed;
  // the handler fills in the choice meanwhile.
  testsupport::WhenModalShows<QDialog>([&](QDialog& dialog) {
    QDialog* picker = &dialog;
    auto* list = picker->findChild<QListWidget*>("lstChoices");
    for (int i = 0; i < list->count(); ++i) offered.push_back(list->item(i)->text().toStdString());
    EXPECT_EQ(list->currentRow(), 0);
    // Row 2 differs from the preselected row 0, so the walk must follow the choice and not the
    // default.
    list->setCurrentRow(2);
    picker->findChild<QPushButton*>("cmdOK")->click();
  });
  window->picTest_MouseDown(Qt::LeftButton, plusLeft, 775 + 250 * (rows + 1) + 50);
  EXPECT_EQ(offered.size(), 10u);
  // at() throws if the dialog never appeared and the list stayed empty, where an index would read
  // out of bounds.
  EXPECT_EQ(window->Item(), offered.at(2) + "!REGION1");

  // Nothing is drawn at this corner, so the press only beeps. A total of 1 also shows that the
  // earlier presses made no beep.
  window->picTest_MouseDown(Qt::LeftButton, 10, 10);
  EXPECT_EQ(prompt.BeepCount(), 1);
}

// A script clicks a label where PointOf places it: a press there walks to that commodity.
TEST_F(DiagramWindow, APressWherePointOfPlacesALabelWalksToIt) {
  for (const char* label : {"COA", "ELC"}) {
    SCOPED_TRACE(label);
    window->SetItem("PPCOAL!REGION1");
    // Drops the walk of the previous label, so the count of 1 belongs to this press.
    host.changes.clear();
    const QPoint at = window->PointOf(label);
    // PointOf answers in the picture's pixels, so a real mouse event is sent to the widget instead
    // of calling picTest_MouseDown, which takes twips.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), window->Controls().picTest->mapToGlobal(QPointF(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window->Controls().picTest, &press);
    ASSERT_EQ(host.changes.size(), 1u);
    EXPECT_EQ(host.changes[0], std::make_pair(std::string("E"), label + std::string("!REGION1")));
  }
  // A label not drawn, and the commodity view, whose labels are not placed.
  EXPECT_EQ(window->PointOf("GAS"), QPoint(-1, -1));
  window->SetItem("ELC!REGION1");
  EXPECT_EQ(window->PointOf("COA"), QPoint(-1, -1));
}

TEST_F(DiagramWindow, PrintingWritesOnePageAndLeavesTheScreenAsItWas) {
  // With no item set, printing must stop at a message and a beep.
  prompt.Press(ui::Answer::OK);
  window->mnuPopupPrint_Click();
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>({"No RES to print!"}));
  EXPECT_EQ(prompt.BeepCount(), 1);

  testsupport::TempDir dir;
  const std::string pdf = dir.File("res.pdf");
  widgets::SetPrintToPdf(pdf);
  window->SetItem("ELC!REGION1");
  // A pixmap's cache key changes when its contents are altered or replaced, so an equal key later
  // means the screen was not redrawn, not even with the same picture.
  const qint64 shown = window->Controls().picTest->pixmap().cacheKey();
  // The ranges depend on how many rows fit, and a page has another size than the window; the
  // page's layout must not stay behind in the bars.
  const std::pair<int, int> bars{window->Controls().VScrollLeft->maximum(), window->Controls().VScrollRight->maximum()};
  prompt.Press(ui::Answer::OK);
  window->mnuPopupPrint_Click();
  EXPECT_EQ(prompt.Texts().back(), "RES Diagram printed on " + pdf);
  EXPECT_EQ(prompt.Messages().back().icon, ui::Icon::Information);
  EXPECT_EQ(window->Controls().picTest->pixmap().cacheKey(), shown);
  EXPECT_EQ(bars, std::make_pair(window->Controls().VScrollLeft->maximum(), window->Controls().VScrollRight->maximum()));
  const testsupport::CommandOutput info = testsupport::RunCommand("pdfinfo '" + pdf + "'");
  ASSERT_EQ(info.code, 0) << info.out;
  // The leading newline ties the match to the start of a line and the closing one rejects counts
  // such as 10.
  EXPECT_TRUE(std::regex_search(info.out, std::regex("\nPages: +1\n"))) << info.out;
}

TEST_F(DiagramWindow, TheWindowKeepsItsMinimumSizeAndIsSavedNormalWhenClosedMinimised) {
  // At 15 twips a pixel this asks for about 333 by 133 pixels, below the minimum both ways. The
  // tolerance of 15 twips is then one pixel.
  window->resize(static_cast<int>(5000 / window->TwipsPerPixelX()), static_cast<int>(2000 / window->TwipsPerPixelY()));
  EXPECT_NEAR(window->width() * window->TwipsPerPixelX(), 9465, 15);
  EXPECT_NEAR(window->height() * window->TwipsPerPixelY(), 3000, 15);
  window->showMinimized();
  window->close();
  // No event loop runs in the test, so the deletion that close() leaves pending has to be
  // delivered by hand before the pointer can turn null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(window);
  EXPECT_EQ(settings::GetSetting("frmRES", "WindowState"), "0");
  EXPECT_EQ(host.closed, 1);
}

}  // namespace
