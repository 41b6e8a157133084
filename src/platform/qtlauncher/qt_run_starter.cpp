#include "platform/qtlauncher/qt_run_starter.h"

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "platform/folders/file_writer.h"
#include "platform/launcher/run_terminal.h"
#include "platform/qtlauncher/command_line.h"
#include "platform/settings/user_settings.h"

namespace launcher {

namespace {

RunStart Failed(const QString& error) { return {0, error.toStdString()}; }

// The full path of a program named by a path or found on the search path; empty when there is none.
QString ProgramPath(const QString& program) {
  if (program.contains('/')) return IsProgram(program) ? QFileInfo(program).absoluteFilePath() : QString();
  return QStandardPaths::findExecutable(program);
}

// The console log the run appends to is a file of its own: a link at its name, or a file with other
// names, is replaced by an empty log through the writer. The cause when it cannot be, else "".
std::string OwnConsoleLog(const std::string& path) {
  struct stat file {};
  if (::lstat(path.c_str(), &file) != 0 || (S_ISREG(file.st_mode) && file.st_nlink == 1)) return {};
  std::string error;
  folders::WriteWholeFile(path, "", error);
  return error;
}

}  // namespace

RunStart QtRunStarter::Start(const std::string& relayPath, const std::string& workingFolder) {
  const QFileInfo relay(QString::fromStdString(relayPath));
  const QString folder = QString::fromStdString(workingFolder);
  if (!relay.isFile()) return Failed("The relay file " + relay.filePath() + " does not exist.");
  if (!QFileInfo(folder).isDir()) return Failed("The working folder " + folder + " does not exist.");

  const QString setsid = ProgramPath("setsid");
  if (setsid.isEmpty()) return Failed("The program setsid was not found.");
  const std::string terminal = ChooseRunTerminal(settings::GetSetting("File Locations", "TerminalCommand"),
                                                 SessionTerminalFacts());
  QStringList command = QProcess::splitCommand(QString::fromStdString(terminal));
  command << "/bin/sh" << relay.absoluteFilePath();
  const QString program = ProgramPath(command.first());
  if (program.isEmpty()) return Failed("The program " + command.first() + " was not found.");
  command.first() = program;

  QProcess process;
  process.setProgram(setsid);
  process.setArguments(command);
  process.setWorkingDirectory(folder);
  process.setStandardInputFile(QProcess::nullDevice());
  const QString log = QDir(folder).filePath(kRunConsoleLog);
  if (const std::string refused = OwnConsoleLog(log.toStdString()); !refused.empty())
    return Failed(QString::fromStdString(refused));
  process.setStandardOutputFile(log, QIODevice::Append);
  process.setStandardErrorFile(log, QIODevice::Append);
  qint64 pid = 0;
  if (!process.startDetached(&pid)) return Failed("The program " + program + " could not be started.");
  return {pid, {}, !terminal.empty()};
}

}  // namespace launcher
