/*
 * Finds where the program ends in a command line whose program path may hold unquoted blanks, by
 * asking isProgram about ever shorter beginnings. QProcess::splitCommand then splits what follows.
 */
#include "platform/qtlauncher/command_line.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace launcher {

namespace {
ProgramAndArguments FirstWordIsProgram(const QString& commandLine) {
  QStringList words = QProcess::splitCommand(commandLine);
  if (words.isEmpty()) return {};
  const QString program = words.takeFirst();
  return {program, words};
}
}  // namespace

ProgramAndArguments SplitCommandLine(const QString& commandLine, const std::function<bool(const QString&)>& isProgram) {
  const QString line = commandLine.trimmed();
  if (line.isEmpty() || line.startsWith('"')) return FirstWordIsProgram(line);
  const qsizetype quote = line.indexOf('"');
  if (quote < 0 && isProgram(line)) return {line, {}};
  const QString unquoted = quote < 0 ? line : line.left(quote);
  // For "/opt/my app/run -x 1" this tries "/opt/my app/run -x", then "/opt/my app/run", leaving
  // "-x 1" as arguments. The test blank > 0 also keeps blank - 1 from becoming -1, which
  // lastIndexOf takes as the end of the text.
  for (qsizetype blank = unquoted.lastIndexOf(' '); blank > 0; blank = unquoted.lastIndexOf(' ', blank - 1)) {
    const QString candidate = unquoted.left(blank).trimmed();
    if (isProgram(candidate)) return {candidate, QProcess::splitCommand(line.mid(blank + 1))};
  }
  return FirstWordIsProgram(line);
}

bool IsProgram(const QString& program) {
  if (program.isEmpty()) return false;
  if (program.contains('/')) {
    // isFile is needed because folders can carry the execute permission too.
    const QFileInfo file(program);
    return file.isFile() && file.isExecutable();
  }
  return !QStandardPaths::findExecutable(program).isEmpty();
}

}  // namespace launcher
