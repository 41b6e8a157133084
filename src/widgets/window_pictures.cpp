/*
 * Polls a folder from a timer on the event loop and answers each request with pictures of the
 * shown windows.
 */
#include "widgets/window_pictures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace widgets {

namespace {

constexpr int kLookEveryMs = 100;

void WritePictures(const QDir& folder) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // internalWinId gives 0 for a window with no native handle, where winId would create one.
    const WId id = window->internalWinId();
    if (!window->isVisible() || id == 0) continue;
    window->grab().save(folder.filePath(QStringLiteral("0x%1.png").arg(id, 0, 16)));
  }
  // Made last, so a waiting script finds it only after the pictures were written.
  QFile done(folder.filePath(QStringLiteral("done")));
  done.open(QIODevice::WriteOnly);
}

}  // namespace

void OfferWindowPictures() {
  const QString folder = qEnvironmentVariable("ZORVEL_WINDOW_PICTURES");
  if (folder.isEmpty()) return;
  auto* look = new QTimer(qApp);
  QObject::connect(look, &QTimer::timeout, [dir = QDir(folder)] {
    // Removing succeeds only when the file was there, so one call both detects the request and
    // uses it up.
    if (QFile::remove(dir.filePath(QStringLiteral("take")))) WritePictures(dir);
  });
  look->start(kLookEveryMs);
}

}  // namespace widgets
