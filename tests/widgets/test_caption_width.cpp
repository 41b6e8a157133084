#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <string>

#include "support/qt_application.h"
#include "widgets/caption_width.h"

namespace {

// A narrow window widens to its caption, a wide one keeps its width, and a caption wider than the
// screen widens the window to the screen's free width only.
TEST(CaptionWidth, AWindowWidensToItsCaptionWithinTheScreen) {
  const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
  QFont bold = QApplication::font();
  bold.setBold(true);
  const QString caption = "Increase Scenario and Case Name Maximum Length";
  const int captionWidth = QFontMetrics(bold).horizontalAdvance(caption);
  struct Case {
    const char* name;
    QString caption;
    int width;
    int atLeast, atMost;
  } cases[] = {
      {"narrow", caption, 200, captionWidth, screen},
      {"wide", caption, screen - 10, screen - 10, screen - 10},
      {"longer than the screen", caption.repeated(20), 200, screen, screen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget window;
    window.setWindowTitle(c.caption);
    window.resize(c.width, 150);
    widgets::WidenToCaption(window);
    EXPECT_GE(window.width(), c.atLeast);
    EXPECT_LE(window.width(), c.atMost);
    EXPECT_EQ(window.height(), 150);
  }
}

}  // namespace
