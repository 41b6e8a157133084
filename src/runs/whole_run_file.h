#pragma once
// A run file written whole: its lines go to a temporary file beside its place, and Commit puts the
// complete file under its name in one rename. Dropped without Commit (a failure or a cancel), it
// leaves no file behind, and an earlier file of that name stays as it was.

#include <memory>
#include <string>

#include "runs/run_file_writer.h"

class QSaveFile;

namespace runs {

class WholeRunFile {
 public:
  // Raises 75 (path/file access error) when the file cannot be begun.
  explicit WholeRunFile(const std::string& path);
  ~WholeRunFile();
  WholeRunFile(const WholeRunFile&) = delete;
  WholeRunFile& operator=(const WholeRunFile&) = delete;

  RunFileWriter& Lines() { return lines_; }
  // Raises 75 when the file cannot be completed or put in place; the earlier file then stays.
  void Commit();

 private:
  void Flush();
  [[noreturn]] void Fail() const;

  std::unique_ptr<QSaveFile> file_;
  std::string buffer_;
  RunFileWriter lines_;
};

}  // namespace runs
