#include "widgets/application_start.h"

#include <cstdio>
#include <cstdlib>

namespace widgets {

namespace {

std::string g_program;
QtMessageHandler g_previousHandler = nullptr;

[[noreturn]] void ExitWithoutDisplay() {
  std::fprintf(stderr, "%s: no display: set DISPLAY or run under xvfb-run\n", g_program.c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

// While the application starts, a fatal message can only be the window system's: none could be
// reached (a DISPLAY without a server behind it).
void ExitOnFatalMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) ExitWithoutDisplay();
  if (g_previousHandler) g_previousHandler(type, context, message);
}

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

}  // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv, const std::string& program) {
  g_program = program;
  if (!IsSet("QT_QPA_PLATFORM") && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) ExitWithoutDisplay();
  g_previousHandler = qInstallMessageHandler(ExitOnFatalMessage);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(g_previousHandler);
  return application;
}

}  // namespace widgets
