/*
 * Hands programs, documents and addresses to the system and turns each outcome into a Result,
 * which is a default one on success. Failures carry a kind, a number and a text.
 */
#include "platform/qtlauncher/qt_launcher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "platform/qtlauncher/command_line.h"

namespace launcher {

namespace {

Result Failed(Failure failure, int number, const QString& description) {
  return {failure, number, description.toStdString()};
}

}  // namespace

Result QtLauncher::StartProgram(const std::string& commandLine) {
  const ProgramAndArguments command = SplitCommandLine(QString::fromStdString(commandLine), IsProgram);
  // SplitCommandLine falls back to the first word when it finds no program, so its result must be
  // tested again. An empty command line is caught here as well.
  if (!IsProgram(command.program)) return Failed(Failure::FileNotFound, 53, "File not found");
  QProcess process;
  process.setProgram(command.program);
  process.setArguments(command.arguments);
  // The detached program reads from the null device instead of sharing this application's standard
  // input.
  process.setStandardInputFile(QProcess::nullDevice());
  // Success means only that the program was started; how it ends is not learned here.
  if (process.startDetached()) return {};
  return Failed(Failure::Other, 75, "Unable to start " + command.program);
}

Result QtLauncher::OpenDocument(const std::string& path) {
  const QFileInfo file(QString::fromStdString(path));
  // The folder is tested before the file, because a file in a missing folder is missing too and
  // would otherwise be reported as 2 instead of 3.
  if (!file.absoluteDir().exists()) return Failed(Failure::PathNotFound, 3, "Path not found");
  if (!file.exists()) return Failed(Failure::FileNotFound, 2, "File not found");
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath())))
    return Failed(Failure::NoProgram, 31, "No program is associated with " + file.fileName());
  return {};
}

Result QtLauncher::OpenUrl(const std::string& url) {
  if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(url))))
    return Failed(Failure::NoProgram, 31, "No program is associated with " + QString::fromStdString(url));
  return {};
}

}  // namespace launcher
