/*
 * Finds the program root and the install folder afresh on each call: an override wins, then an
 * environment variable, then a default. Seeding lists the matching entries of the install folder
 * and hands each to a recursive merge, which adds only what is missing and gathers the outcome in
 * one report. The overrides live in function-local statics, so a setter affects the calls made
 * after it and not the paths already handed out.
 */
#include "platform/folders/program_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/folders/file_copy.h"
#include "platform/folders/paths.h"

namespace folders {

namespace {

std::string& RootOverride() {
  static std::string folder;
  return folder;
}

std::string& InstallOverride() {
  static std::string folder;
  return folder;
}

// An unset variable and one set to nothing both come back empty, and the callers take either as
// not set.
std::string Environment(const char* name) {
  const QString value = qEnvironmentVariable(name);
  return value.toStdString();
}

void Merge(const QFileInfo& source, const QString& target, SeedReport& report) {
  if (source.isDir()) {
    // mkpath also succeeds when the folder is already there, so an existing target folder is
    // merged into. A failure gives up this branch alone; the caller's loop goes on with the next
    // entry.
    if (!QDir().mkpath(target)) {
      report.failed.push_back(target.toStdString());
      if (report.reason.empty()) report.reason = "the folder could not be made";
      return;
    }
    const QDir dir(source.absoluteFilePath());
    // The caller's name filters chose the top entry only. Below it everything is taken, hidden
    // files included, so a matched folder arrives complete.
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
      Merge(entry, QDir(target).filePath(entry.fileName()), report);
    return;
  }
  if (QFileInfo::exists(target)) return;
  // The copy takes the installed file's permissions, so that a script stays one that can be run.
  std::string error;
  // Permissions are set only after the copy succeeded, so a failure that leaves `error` empty is
  // reported as one of permissions.
  const bool copied = CopyWholeFile(source.absoluteFilePath().toStdString(), target.toStdString(), error) &&
                      QFile::setPermissions(target, source.permissions());
  (copied ? report.copied : report.failed).push_back(target.toStdString());
  if (!copied && report.reason.empty())
    report.reason = error.empty() ? "its permissions could not be set" : error;
}

}  // namespace

std::string ProgramRoot() {
  if (!RootOverride().empty()) return RootOverride();
  const std::string home = Environment("ZORVEL_HOME");
  if (!home.empty()) return FromStoredPath(home);
  return JoinPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString(), "ZorvelTIMES");
}

void SetProgramRoot(const std::string& folder) { RootOverride() = FromStoredPath(folder); }

std::string ProgramPath(std::string_view name) { return JoinPath(ProgramRoot(), name); }

std::string InstallFolder() {
  if (!InstallOverride().empty()) return InstallOverride();
  const std::string build = Environment("ZORVEL_BUILD_DIR");
  if (!build.empty()) return JoinPath(build, "bin");
  return QCoreApplication::applicationDirPath().toStdString();
}

void SetInstallFolder(const std::string& folder) { InstallOverride() = FromStoredPath(folder); }

void UseInstallFolderOfBuiltTool() {
  if (!Environment("ZORVEL_BUILD_DIR").empty()) return;
  const QFileInfo self(QStringLiteral("/proc/self/exe"));
  if (!self.exists()) return;
  // For /b/tools/x/x the executable's folder is /b/tools/x, and two steps up plus bin gives
  // /b/bin; absolutePath() removes the ".." parts.
  SetInstallFolder(QDir(QFileInfo(self.symLinkTarget()).absolutePath() + "/../../bin").absolutePath().toStdString());
}

// Child processes inherit the environment as it is when they start, so call this after the install
// folder is settled and before starting any. A later SetInstallFolder does not update the
// variable.
void PublishInstallFolder() { qputenv("ZORVEL_INSTALL", QByteArray::fromStdString(InstallFolder())); }

SeedReport SeedProgramRoot(const std::vector<std::string>& nameFilters) {
  return SeedFolder(ProgramRoot(), nameFilters);
}

SeedReport SeedFolder(const std::string& folder, const std::vector<std::string>& nameFilters) {
  SeedReport report;
  const QString root = QString::fromStdString(FromStoredPath(folder));
  if (!QDir().mkpath(root)) {
    report.failed.push_back(root.toStdString());
    return report;
  }
  QStringList filters;
  for (const std::string& filter : nameFilters) filters << QString::fromStdString(filter);
  const QDir install(QString::fromStdString(InstallFolder()));
  // With QDir::Dirs the filters apply to folder names too, and an empty filter list selects every
  // entry that is not hidden.
  for (const QFileInfo& entry : install.entryInfoList(filters, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
    Merge(entry, QDir(root).filePath(entry.fileName()), report);
  return report;
}

}  // namespace folders
