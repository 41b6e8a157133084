#pragma once
// The session of a headless tool: a quiet main window with the tool's settings, and the session that
// owns the model the tool opens (OpenModel, driver.h) and closes it through the program's close,
// at the latest when it goes.

#include "core/settings.h"
#include "platform/prompt/prompt.h"
#include "session/close_database.h"
#include "session/main_window_session.h"
#include "xchg/quiet_port.h"

namespace xchg {

class ToolSession {
 public:
  // The open and the close speak through `prompt`.
  ToolSession(ui::Prompt& prompt, core::Settings& settings) : home_(settings), session_(prompt, home_) {}
  ~ToolSession() { Close(); }
  ToolSession(const ToolSession&) = delete;
  ToolSession& operator=(const ToolSession&) = delete;

  session::MainWindowSession& Session() { return session_; }
  // Closes the model database when a model is open; nothing otherwise.
  void Close() {
    if (session_.CurrentModel()) session::CloseDatabase(session_);
  }

 private:
  QuietPort home_;
  session::MainWindowSession session_;
};

}  // namespace xchg
