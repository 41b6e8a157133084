/*
 * Buffers lines between Open and Close, touching the file in Close.
 */
#include "library/collected_log.h"

#include "platform/folders/file_writer.h"

namespace library {

void CollectedLog::Open(std::string path) {
  path_ = std::move(path);
  lines_.clear();
  open_ = true;
}

void CollectedLog::Print(std::string_view line) {
  if (open_) lines_.emplace_back(line);
}

bool CollectedLog::Close(std::string& error) {
  if (!open_) return true;
  // Closed before the write, so a failed write also ends the log and drops its lines.
  open_ = false;
  std::string text;
  for (const std::string& line : lines_) text += line + '\n';
  lines_.clear();
  return folders::WriteWholeFile(path_, text, error);
}

}  // namespace library
