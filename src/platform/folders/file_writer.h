#pragma once
// The one road by which the program and its tools write a file. The bytes go to a temporary file
// of its own beside the target, and the file is put under the target's name by a rename only once
// every byte is written and on the disk: a failure (a full disk, a quota, a file grown too large)
// leaves an older file whole and removes nothing but that temporary file. A link at the target's
// name is replaced, never written through. Before anything is written, a target is refused when it
// is one of the files the caller keeps (the open model, its working copy, the command's inputs)
// under any name, a folder, or a place that cannot be written.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/folders/files_in_use.h"

namespace folders {

// Why nothing may be written at `path`, before anything is: "Cannot write <path>: it is <role>
// <file>" for one of `kept` under any path or link, "<path> is a folder, not a file", "Cannot
// write <path>: the folder <folder> does not exist" (or "cannot be written to"), or "Cannot write
// <path>: the file cannot be written to"; nothing when it can be written.
std::optional<std::string> WriteRefusal(const std::string& path, const std::vector<FileInUse>& kept);

// "Cannot write <path>: it is <role> <file>" when `path` names one of `kept` under any path or
// link; nothing otherwise.
std::optional<std::string> KeptFileRefusal(const std::string& path, const std::vector<FileInUse>& kept);

// A file written piece by piece, for files too long to hold whole. Dropped without Commit, its
// temporary file goes and the target stays as it was.
class FileWriter {
 public:
  FileWriter() = default;
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  // Begins the temporary file; False, with WriteRefusal's cause or "Cannot write <path>: <the
  // system's reason>" in `error`, when the target is refused or nothing can be written beside it.
  bool Open(const std::string& path, std::string& error, const std::vector<FileInUse>& kept = {});
  bool IsOpen() const { return fd_ >= 0; }
  // The temporary file's path while open, for a library that writes a file only by its name (a
  // database, a workbook): what stands there when Commit is called is put in place.
  const std::string& TemporaryPath() const { return temporary_; }
  // False once a write has failed; the reason waits for Commit.
  bool Write(std::string_view bytes);
  // Puts the complete file under its name; False, with "Cannot write <path>: <the system's
  // reason>" in `error`, when a write, the flush or the rename failed (the older file then stays).
  bool Commit(std::string& error);
  // Drops the temporary file; the target stays as it was.
  void Discard();
  // The system's error number of the failure Open or Commit reported: EACCES for a folder or file
  // that cannot be written to, ENOENT for a missing folder, EISDIR for a folder, EPERM for a file
  // the caller keeps, else the failed call's own.
  int ErrorNumber() const { return errorNumber_; }

 private:
  bool Flush();
  void Fail();

  int fd_ = -1;
  std::string target_;
  std::string temporary_;
  std::string buffer_;
  std::string failure_;
  int errorNumber_ = 0;
};

// Writes the whole file through a FileWriter; False, with its cause in `error`, on failure.
bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error,
                    const std::vector<FileInUse>& kept = {});

}  // namespace folders
