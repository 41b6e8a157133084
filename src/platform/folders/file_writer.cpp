/*
 * Writes a file under a temporary name in the target's folder and renames it over the target once
 * it is complete. Open checks for refusals and creates the temporary file, Write gathers bytes
 * that Flush passes on, and Commit syncs, closes and renames. The first failure is remembered in
 * failure_, stops further writing and is reported by Commit. Discard, also run by the destructor
 * and by Open, removes whatever was not committed.
 */
#include "platform/folders/file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "platform/folders/not_a_file.h"
#include "platform/folders/paths.h"

namespace folders {

namespace {

namespace fs = std::filesystem;

constexpr size_t kFlushSize = size_t{1} << 16;

// A bare file name has no parent path, so its folder is the current one.
std::string FolderOf(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  return parent.empty() ? "." : parent.string();
}

// A name of the target's folder that no file holds yet, made there as an empty file of the user's
// (0666 less the umask), open for writing; -1 with errno set when none can be made.
int MakeTemporary(const std::string& target, std::string& temporary) {
  const fs::path path(target);
  std::random_device seed;
  std::mt19937_64 draw(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = (path.parent_path() / ("." + path.filename().string() + "." + std::to_string(draw() % 1000000000) +
                                       ".part"))
                    .string();
    // O_EXCL makes the test for an existing name and the creation one step. Only a name already
    // taken leads to another draw; other errors return at once.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Syncing the folder puts the rename itself on the disk. Its failure is not reported, as the file
// already stands under its name.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<std::string> KeptFileRefusal(const std::string& path, const std::vector<FileInUse>& kept) {
  if (const auto file = FileInUseAt(path, kept)) return "Cannot write " + path + ": it is " + file->role + " " + file->path;
  return std::nullopt;
}

namespace {

struct Refusal {
  std::string text;
  int number;  // the system's error number nearest to the cause
};

// The first cause found wins, so the checks run from the target itself to its folder and then to
// an existing file's permissions.
std::optional<Refusal> RefusalOf(const std::string& path, const std::vector<FileInUse>& kept) {
  if (FolderExists(path)) return Refusal{FolderNotFileText(path), EISDIR};
  if (auto refused = KeptFileRefusal(path, kept)) return Refusal{*refused, EPERM};
  const std::string target = FromStoredPath(path);
  const std::string folder = FolderOf(target);
  if (!FolderExists(folder)) return Refusal{"Cannot write " + path + ": the folder " + folder + " does not exist", ENOENT};
  if (::access(folder.c_str(), W_OK) != 0)
    return Refusal{"Cannot write " + path + ": the folder " + folder + " cannot be written to", EACCES};
  // The rename would put a new file over one its user may not write: refused as a write into it is.
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0 && ::access(target.c_str(), W_OK) != 0)
    return Refusal{"Cannot write " + path + ": the file cannot be written to", EACCES};
  return std::nullopt;
}

}  // namespace

std::optional<std::string> WriteRefusal(const std::string& path, const std::vector<FileInUse>& kept) {
  if (auto refused = RefusalOf(path, kept)) return refused->text;
  return std::nullopt;
}

FileWriter::~FileWriter() { Discard(); }

bool FileWriter::Open(const std::string& path, std::string& error, const std::vector<FileInUse>& kept) {
  // Lets one writer be used for several files: an unfinished earlier one is dropped first.
  Discard();
  errorNumber_ = 0;
  if (const auto refused = RefusalOf(path, kept)) {
    error = refused->text;
    errorNumber_ = refused->number;
    return false;
  }
  target_ = FromStoredPath(path);
  failure_.clear();
  fd_ = MakeTemporary(target_, temporary_);
  if (fd_ < 0) {
    errorNumber_ = errno;
    error = "Cannot write " + target_ + ": " + std::strerror(errorNumber_);
    return false;
  }
  // A file written again keeps its permissions (a link's own are no file's).
  struct stat existing {};
  if (::lstat(target_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) ::fchmod(fd_, existing.st_mode & 07777);
  return true;
}

// Reads errno, so it must be called straight after the failing call. Later failures are ignored so
// that the first cause is the one reported.
void FileWriter::Fail() {
  if (!failure_.empty()) return;
  errorNumber_ = errno;
  failure_ = "Cannot write " + target_ + ": " + std::strerror(errorNumber_);
}

bool FileWriter::Flush() {
  size_t done = 0;
  // A write may take only part of the bytes, so done advances by what was accepted; one
  // interrupted by a signal is repeated.
  while (failure_.empty() && done < buffer_.size()) {
    const ssize_t written = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write of zero bytes sets no errno, so Fail is given one to report.
      if (written == 0) errno = ENOSPC;
      Fail();
    } else {
      done += static_cast<size_t>(written);
    }
  }
  buffer_.clear();
  return failure_.empty();
}

bool FileWriter::Write(std::string_view bytes) {
  if (fd_ < 0 || !failure_.empty()) return false;
  buffer_ += bytes;
  // Bytes stay in memory until 64 KiB have gathered, so true does not yet mean that they reached
  // the file.
  return buffer_.size() < kFlushSize || Flush();
}

bool FileWriter::Commit(std::string& error) {
  if (fd_ < 0) {
    errorNumber_ = EBADF;
    error = "Cannot write " + target_ + ": the file was never begun";
    return false;
  }
  if (Flush() && ::fsync(fd_) != 0) Fail();
  // Closes even after a failed flush, so the descriptor is released on both paths; a failed close
  // also prevents the rename.
  if (::close(fd_) != 0) Fail();
  fd_ = -1;
  if (failure_.empty() && ::rename(temporary_.c_str(), target_.c_str()) != 0) Fail();
  if (!failure_.empty()) {
    ::unlink(temporary_.c_str());
    temporary_.clear();
    error = failure_;
    return false;
  }
  // The name is forgotten after the rename so that a later Discard has nothing to unlink.
  temporary_.clear();
  SyncFolder(FolderOf(target_));
  return true;
}

void FileWriter::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  buffer_.clear();
}

bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error,
                    const std::vector<FileInUse>& kept) {
  FileWriter file;
  if (!file.Open(path, error, kept)) return false;
  // The result can be ignored because Commit reports a failed write.
  file.Write(bytes);
  return file.Commit(error);
}

}  // namespace folders
