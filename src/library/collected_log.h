#pragma once
// A log of the library check or refresh: its lines are collected while the work runs and written
// whole (UTF-8, LF) under the log's name when it is closed, so an earlier log stays whole until then.

#include <string>
#include <string_view>
#include <vector>

namespace library {

class CollectedLog {
 public:
  // Begins the log anew; it replaces the file of that path when closed.
  void Open(std::string path);
  bool IsOpen() const { return open_; }
  const std::string& Path() const { return path_; }
  // One line; nothing while the log is not open.
  void Print(std::string_view line);
  // Writes the lines and closes the log; false, with the reason, when the file could not be written.
  // Closing a log that is not open does nothing.
  bool Close(std::string& error);

 private:
  std::string path_;
  std::vector<std::string> lines_;
  bool open_ = false;
};

}  // namespace library
