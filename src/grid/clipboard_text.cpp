/*
 * Reads the system clipboard through Qt and hands its text on as UTF-8.
 */
#include "grid/clipboard_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace grid {

namespace {

class SystemClipboardText : public ClipboardText {
 public:
  std::optional<std::string> Text() const override {
    // The data belongs to the clipboard, so it is fetched anew at each call and neither kept nor
    // deleted. This needs a running QGuiApplication.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText()) return std::nullopt;
    return data->text().toStdString();
  }
};

}  // namespace

// The shared object is made at first use and holds no state.
ClipboardText& SystemClipboard() {
  static SystemClipboardText clipboard;
  return clipboard;
}

}  // namespace grid
