#pragma once
// A run file written whole: its lines go to a temporary file beside its place, and Commit puts the
// complete file under its name in one rename. Dropped without Commit (a failure or a cancel), it
// leaves no file behind, and an earlier file of that name stays as it was.

#include <string>
#include <vector>

#include "platform/folders/file_writer.h"
#include "runs/run_file_writer.h"

namespace runs {

class WholeRunFile {
 public:
  // Raises 75 (path/file access error) when the file cannot be begun or is refused (one of `kept`
  // under any name, see folders::FileWriter).
  explicit WholeRunFile(const std::string& path, const std::vector<folders::FileInUse>& kept = {});
  WholeRunFile(const WholeRunFile&) = delete;
  WholeRunFile& operator=(const WholeRunFile&) = delete;

  RunFileWriter& Lines() { return lines_; }
  // Raises 75 when the file cannot be completed or put in place; the earlier file then stays.
  void Commit();

 private:
  [[noreturn]] void Fail();

  folders::FileWriter file_;
  std::string failure_;
  RunFileWriter lines_;
};

}  // namespace runs
