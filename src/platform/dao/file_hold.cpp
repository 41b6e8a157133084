#include "platform/dao/file_hold.h"

#include <errno.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/dao/database.h"
#include "platform/dao/internal.h"

namespace dao::detail {

namespace {

// SQLite locks the bytes from 1 GiB on (the pending byte, the reserved byte and 510 shared
// bytes); the hold's byte lies well past them.
constexpr off_t kHoldByte = 0x40000000 + 0x400;

struct flock HoldRange(short type) {
  struct flock range {};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  range.l_start = kHoldByte;
  range.l_len = 1;
  return range;
}

// False only when another holder refuses the lock: a file system without such locks holds
// nothing, as before there were holds.
bool Lock(int fd, short type) {
  struct flock range = HoldRange(type);
  return ::fcntl(fd, F_OFD_SETLK, &range) == 0 || (errno != EAGAIN && errno != EACCES);
}

// Whether a lock of `type` could be taken on the file now.
bool Free(int fd, short type) {
  struct flock range = HoldRange(type);
  return ::fcntl(fd, F_OFD_GETLK, &range) != 0 || range.l_type == F_UNLCK;
}

void NoOp(sqlite3_context*, int, sqlite3_value**) {}

}  // namespace

FileHold& FileHold::operator=(FileHold&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

bool FileHold::Take(const std::string& path, Kind kind) {
  Release();
  int fd = ::open(path.c_str(), (kind == Kind::Exclusive ? O_RDWR : O_RDONLY) | O_CLOEXEC);
  if (fd < 0 && kind == Kind::Exclusive) {
    // A file this process may only read cannot carry a write lock: it is held shared, after a
    // check that nobody else holds it at all.
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0 && !Free(fd, F_WRLCK)) {
      ::close(fd);
      return false;
    }
    return fd >= 0 && Adopt(fd, Kind::Shared);
  }
  return fd >= 0 && Adopt(fd, kind);
}

bool FileHold::Adopt(int fd, Kind kind) {
  Release();
  if (!Lock(fd, kind == Kind::Exclusive ? F_WRLCK : F_RDLCK)) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

void FileHold::Release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool FileHold::IsHeld(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = !Free(fd, F_WRLCK);
  ::close(fd);
  return held;
}

ConnectionHolds& AddConnectionHolds(sqlite3* db) {
  auto* holds = new ConnectionHolds;
  // A function's destructor runs when SQLite closes the connection for good.
  const int rc = sqlite3_create_function_v2(db, "zorvel_connection_holds", 0, SQLITE_UTF8, holds, NoOp, nullptr,
                                            nullptr, [](void* owned) { delete static_cast<ConnectionHolds*>(owned); });
  if (rc != SQLITE_OK) ThrowSqlite(db, rc, "zorvel_connection_holds");
  return *holds;
}

}  // namespace dao::detail

namespace dao {

bool IsFileHeld(const std::string& path) { return detail::FileHold::IsHeld(path); }

}  // namespace dao
