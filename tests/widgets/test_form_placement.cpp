/*
 * Checks how windows are sized, centred, saved and restored, and how helpers switch controls and
 * describe fonts. Positions are stored under the window's object name, so a second window with the
 * same name plays the part of the reopened one. A window with nothing stored under its name takes
 * the first-open path, where size and place are worked out instead. The application font and the
 * position-saving flag are shared by the whole process and must be back at rest when a test ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include "platform/settings/user_settings.h"
#include "support/qt_application.h"
#include "support/temp_settings.h"
#include "widgets/control_helpers.h"
#include "widgets/form_placement.h"
#include "widgets/twips.h"

namespace {

using settings::GetSetting;
using settings::SaveSetting;

// A window that notes whether the position-saving flag was set when its state changed.
class Window : public QWidget {
 public:
  explicit Window(const char* name) { setObjectName(name); }
  // One entry for each state change, so an empty list means that the state was never touched.
  std::vector<bool> flagAtStateChange;

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange) flagAtStateChange.push_back(modFormUtilities::SavingFormPosition());
    QWidget::changeEvent(event);
  }
};

TEST(FormPosition, FirstOpenIsCentredOverTheMainWindowInTheDesignOrGivenSize) {
  testsupport::TempSettings store;
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  Window given("frmHome");
  modFormUtilities::RestoreFormPosition(&given, 760, 570);
  EXPECT_EQ(given.geometry(),
            QRect(screen.x() + (screen.width() - 760) / 2, screen.y() + (screen.height() - 570) / 2, 760, 570));

  QMainWindow home;
  home.setGeometry(100, 120, 800, 600);
  home.show();
  const QPoint centre = home.frameGeometry().center();
  // The design size is for a narrower font than the application's: it widens with the font.
  const QFont font = QApplication::font();
  QFont wide = font;
  // Doubling the point size pushes the scale well above 1, so a size left unscaled would fail the
  // checks below.
  wide.setPointSizeF(font.pointSizeF() * 2);
  QApplication::setFont(wide);
  const double scale = widgets::FontScale();
  EXPECT_GT(scale, 1.5);
  Window design("frmInfoDlg");
  design.setGeometry(200, 150, 300, 200);
  modFormUtilities::RestoreFormPosition(&design);
  EXPECT_EQ(design.size(), QSize(std::lround(300 * scale), std::lround(200 * scale)));
  // Two pixels of slack cover the halves lost when odd sizes are centred.
  EXPECT_LE((design.frameGeometry().center() - centre).manhattanLength(), 2);
  EXPECT_EQ(design.windowState(), Qt::WindowNoState);
  // Never beyond the screen's free area.
  const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
  // The window already fills the free area, so widening it with the font would overshoot; the size
  // has to stop at the room there is.
  Window large("frmEditLibTechParams");
  large.resize(room);
  modFormUtilities::RestoreFormPosition(&large);
  EXPECT_EQ(large.size(), room);
  // The font belongs to the whole application and would change the sizes in later tests. The
  // checks above are EXPECT and not ASSERT, so a failed one still reaches this line.
  QApplication::setFont(font);

  QWidget owner;
  owner.setGeometry(40, 50, 500, 400);
  Window child("frmSelectItems");
  // Changing the parent with the Dialog flag keeps the child a window of its own; it is then
  // centred over its owner although the main window is still shown.
  child.setParent(&owner, Qt::Dialog);
  child.resize(100, 80);
  modFormUtilities::RestoreFormPosition(&child);
  EXPECT_LE((child.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 2);
}

TEST(FormPosition, MaximisedWindowSavesItsNormalBoundsAndReopensMaximised) {
  testsupport::TempSettings store;
  {
    Window window("frmCaseScen");
    window.resize(320, 240);
    window.move(50, 60);  // the outer corner, frame and title bar included
    window.setWindowState(Qt::WindowMaximized);
    // Maximising may itself have been noted; after clearing, the list holds only what
    // SaveFormPosition causes.
    window.flagAtStateChange.clear();
    modFormUtilities::SaveFormPosition(&window);
    EXPECT_EQ(window.flagAtStateChange, std::vector<bool>{true}) << "resize handlers must see the flag";
    EXPECT_FALSE(modFormUtilities::SavingFormPosition());
    // Saving puts the window back to normal to reach its normal bounds and leaves it so, which is
    // the one state change noted above.
    EXPECT_EQ(window.windowState(), Qt::WindowNoState);
  }
  EXPECT_EQ(GetSetting("frmCaseScen", "WindowState"), "2");
  EXPECT_EQ(GetSetting("frmCaseScen", "Left") + "," + GetSetting("frmCaseScen", "Top") + "," +
                GetSetting("frmCaseScen", "Width") + "," + GetSetting("frmCaseScen", "Height"),
            "50,60,320,240");

  Window again("frmCaseScen");
  again.setWindowState(Qt::WindowMinimized);  // whatever state it had is replaced
  // The size given here counts only when nothing is stored; the saved 320 by 240 wins over 999 by
  // 999.
  modFormUtilities::RestoreFormPosition(&again, 999, 999);
  EXPECT_EQ(again.windowState(), Qt::WindowMaximized);
  // The normal bounds are the inner area's: the frame's outer corner plus the frame.
  const QPoint frame = again.geometry().topLeft() - again.pos();
  EXPECT_EQ(again.normalGeometry(), QRect(QPoint(50, 60) + frame, QSize(320, 240)));
}

TEST(FormPosition, NormalWindowIsSavedWithoutAStateChangeAndNumbersAreReadLeniently) {
  testsupport::TempSettings store;
  Window window("frmSelectItems");
  window.setGeometry(10, 20, 330, 440);
  modFormUtilities::SaveFormPosition(&window);
  EXPECT_TRUE(window.flagAtStateChange.empty());
  EXPECT_EQ(GetSetting("frmSelectItems", "WindowState"), "0");

  // Text without a leading number and "nan" count as 0, " 12.6px" is read as 12.6 and rounded to
  // 13, and state "0.4" rounds to 0, the normal state. Height keeps its saved 440.
  SaveSetting("frmSelectItems", "Left", "abc");
  SaveSetting("frmSelectItems", "Top", " 12.6px");
  SaveSetting("frmSelectItems", "Width", "nan");
  SaveSetting("frmSelectItems", "WindowState", "0.4");
  Window again("frmSelectItems");
  modFormUtilities::RestoreFormPosition(&again);
  EXPECT_EQ(again.x(), 0);
  EXPECT_EQ(again.y(), 13);
  EXPECT_EQ(again.width(), 0);
  EXPECT_EQ(again.height(), 440);
  EXPECT_EQ(again.windowState(), Qt::WindowNoState);
}

TEST(CentreForm, CentresOnTheScreenOrOverAnotherWindowAndKeepsTheTopLeftOnScreen) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  QWidget dialog;
  dialog.resize(200, 100);
  modFormUtilities::CentreForm(&dialog);
  EXPECT_EQ(dialog.pos(), QPoint(screen.x() + (screen.width() - 200) / 2, screen.y() + (screen.height() - 100) / 2));

  QWidget home;
  home.setGeometry(100, 100, 400, 300);
  modFormUtilities::CentreForm(&dialog, &home);
  // Across 100 + (400 - 200) / 2 and down 100 + (300 - 100) / 2 both give 200.
  EXPECT_EQ(dialog.pos(), QPoint(200, 200));

  QPushButton button(&home);
  button.setGeometry(10, 20, 100, 50);
  QWidget tip;
  tip.resize(50, 30);
  modFormUtilities::CentreForm(&tip, &button);
  // The button stands at 110,120 on the screen: 110 + (100 - 50) / 2 = 135 and 120 + (50 - 30) / 2
  // = 130.
  EXPECT_EQ(tip.pos(), QPoint(135, 130)) << "over a control, by its place on the screen";

  QWidget huge;
  // Plain centring would put the corner 200 pixels left of and 150 above the screen, so the place
  // is held at the screen's corner.
  huge.resize(screen.width() + 400, screen.height() + 300);
  modFormUtilities::CentreForm(&huge);
  EXPECT_EQ(huge.pos(), screen.topLeft());
}

TEST(ControlHelpers, SelectAllAndSwitchControlsByPropertyName) {
  QLineEdit box("PRC_CAPACT");
  modFormUtilities::SelectAllText(&box);
  EXPECT_EQ(box.selectedText(), "PRC_CAPACT");

  QWidget form;
  QPushButton ok(&form), cancel(&form);
  const std::vector<QWidget*> buttons = {&ok, &cancel};
  modUtilities::SetControlsEnabledOrVisible("ENABLED", false, buttons);
  EXPECT_FALSE(ok.isEnabled() || cancel.isEnabled());
  modUtilities::SetControlsEnabledOrVisible("Visible", false, buttons);
  // The form is never shown, so isVisible() would be false in any case; isHidden() tells whether
  // the button itself was hidden.
  EXPECT_TRUE(ok.isHidden() && cancel.isHidden());
  // Another property name changes nothing: taken for either of the two above, true would have
  // enabled or shown the buttons again.
  modUtilities::SetControlsEnabledOrVisible("Locked", true, buttons);
  EXPECT_FALSE(ok.isEnabled());
  EXPECT_TRUE(ok.isHidden());
}

TEST(ControlHelpers, StatusFontInPointsBoldAboveNormalWeight) {
  QFont font("DejaVu Sans");
  // A size in pixels is converted to points: 12 pixels at 96 dots per inch are 12 * 72 / 96 = 9
  // points.
  font.setPixelSize(12);
  font.setWeight(QFont::Weight(400));
  auto status = modUtilities::StatusFontOf(font);
  EXPECT_EQ(status.Name, "DejaVu Sans");
  EXPECT_EQ(status.PointSize, 9);
  EXPECT_FALSE(status.Bold);
  EXPECT_FALSE(status.Italic);

  font.setPointSizeF(8.6);
  // Bold begins just above weight 400, and 8.6 points round to 9.
  font.setWeight(QFont::Weight(401));
  font.setItalic(true);
  status = modUtilities::StatusFontOf(font);
  EXPECT_EQ(status.PointSize, 9);
  EXPECT_TRUE(status.Bold);
  EXPECT_TRUE(status.Italic);

  // SystemStatusFont() is read only after this call, which fills it in.
  modUtilities::GetSystemStatusFont();
  EXPECT_FALSE(modUtilities::SystemStatusFont().Name.empty());
  EXPECT_GT(modUtilities::SystemStatusFont().PointSize, 0);
}

}  // namespace
