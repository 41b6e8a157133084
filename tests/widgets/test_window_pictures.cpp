// The pictures the program hands the screenshot script: on request, one of each shown window as the
// program drew it, named after its native window id, then "done".

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest/QTest>
#include <QWidget>

#include "support/qt_application.h"
#include "support/temp_dir.h"
#include "widgets/window_pictures.h"

namespace {

TEST(WindowPictures, ARequestGivesAPictureOfEachShownWindowThenDone) {
  testsupport::TempDir folder;
  const QDir dir(QString::fromStdString(folder.Path().string()));
  qputenv("ZORVEL_WINDOW_PICTURES", dir.path().toUtf8());
  widgets::OfferWindowPictures();
  qunsetenv("ZORVEL_WINDOW_PICTURES");
  QWidget shown;
  shown.resize(120, 80);
  shown.show();
  QWidget hidden;
  hidden.resize(50, 50);
  QTest::qWait(300);
  EXPECT_TRUE(dir.entryList(QDir::Files).isEmpty());  // nothing without a request

  QFile(dir.filePath("take")).open(QIODevice::WriteOnly);
  for (int i = 0; i < 50 && !dir.exists("done"); ++i) QTest::qWait(50);
  ASSERT_TRUE(dir.exists("done"));
  EXPECT_FALSE(dir.exists("take"));
  const QString name = QStringLiteral("0x%1.png").arg(shown.internalWinId(), 0, 16);
  EXPECT_EQ(dir.entryList({"*.png"}), QStringList{name});
  EXPECT_EQ(QImage(dir.filePath(name)).size(), QSize(120, 80));
}

}  // namespace
