/*
 * Follows a marker file from its name to the verdict in its text. EndMarkerName gives the
 * upper-case name that FindEndMarker compares with; the path found goes to ReadEndMarker, and
 * MarkerTellsFailure searches the lines it returns. RemoveBatchEndMarkers has to run before a new
 * batch, or an old marker would be found as if it were new.
 */
#include "runs/end_marker.h"

#include <QDir>
#include <QFile>

#include "core/text_helpers.h"
#include "platform/dao/db_error.h"
#include "platform/folders/paths.h"
#include "platform/folders/text_files.h"

namespace runs {

namespace {

using dao::err::kPathFileAccessError;

}  // namespace

std::string EndMarkerName(int batchRun) {
  // Zero and negative numbers give the plain name; 3 gives "END_GAMS.3".
  return batchRun > 0 ? "END_GAMS." + std::to_string(batchRun) : std::string("END_GAMS");
}

std::optional<std::string> FindEndMarker(const std::string& folder, const std::string& markerName) {
  const QDir dir(QString::fromStdString(folder));
  // Only the file's name is upper-cased, so markerName must be in capitals already: "end_gams.2"
  // on disk then matches "END_GAMS.2".
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (modUtilities::UpperCase(name.toStdString()) == markerName) return folders::JoinPath(folder, name.toStdString());
  return std::nullopt;
}

void RemoveBatchEndMarkers(const std::string& folder) {
  const QDir dir(QString::fromStdString(folder));
  // The added dot keeps the single run's END_GAMS out of the removal.
  const std::string prefix = EndMarkerName(0) + ".";
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    const std::string path = folders::JoinPath(folder, name.toStdString());
    // The first file that cannot be removed ends the loop, and the markers after it stay.
    if (modUtilities::UpperCase(name.toStdString()).starts_with(prefix) && !QFile::remove(QString::fromStdString(path)))
      throw dao::DbError(kPathFileAccessError, "Path/File access error (" + path + ")", path);
  }
}

std::vector<std::string> ReadEndMarker(const std::string& path) {
  std::string text;
  std::string error;
  if (!folders::ReadTextFile(path, text, error)) throw dao::DbError(kPathFileAccessError, error);
  std::vector<std::string> lines;
  for (std::string_view line : folders::SplitLines(text)) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
  }
  return lines;
}

bool MarkerTellsFailure(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    const std::string upper = modUtilities::UpperCase(line);
    for (const char* word : {"ERROR", "INFEASIBLE", "UNBOUNDED"})
      if (upper.find(word) != std::string::npos) return true;
  }
  return false;
}

}  // namespace runs
