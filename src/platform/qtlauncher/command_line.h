#pragma once
// Splitting a command line into its program and arguments.

#include <QString>
#include <QStringList>

#include <functional>

namespace launcher {

struct ProgramAndArguments {
  QString program;
  QStringList arguments;
};

// A command line written as the old system wrote them: the program, unquoted even when its path
// holds blanks, then the arguments, those with blanks in double quotes. Unless the line begins with
// a quote, the program is the longest leading run of unquoted words that `isProgram` accepts; when
// no run is accepted, the first word. The rest is split on blanks, quotes keeping blanks together.
ProgramAndArguments SplitCommandLine(const QString& commandLine, const std::function<bool(const QString&)>& isProgram);

// True when the text names a program that can be started: a path to an executable file, or the
// name of one on the search path.
bool IsProgram(const QString& program);

}  // namespace launcher
