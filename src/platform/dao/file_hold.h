#pragma once
// A hold on a database file that other processes, and other connections of this process, can
// see. SQLite's own locks hold a file only while a statement runs, except on an exclusive
// connection; so Shared and ReadOnly connections, attached databases and a compaction's copy take
// this hold beside them. It is a lock of the open file (not of the process) on one byte past the
// bytes SQLite locks, so the two never meet, and it ends with the hold or with its process.

#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace dao::detail {

class FileHold {
 public:
  enum class Kind { Shared, Exclusive };

  FileHold() = default;
  ~FileHold() { Release(); }
  FileHold(FileHold&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileHold& operator=(FileHold&& other) noexcept;
  FileHold(const FileHold&) = delete;
  FileHold& operator=(const FileHold&) = delete;

  // Takes the hold, releasing one held before; false (and nothing held) when another holder
  // forbids it: an exclusive hold meets every other hold, a shared one meets an exclusive one.
  bool Take(const std::string& path, Kind kind);
  // The same on a file this process has just opened for writing; the hold owns the descriptor.
  bool Adopt(int fd, Kind kind);
  void Release();

  // True when some hold on the file forbids an exclusive one.
  static bool IsHeld(const std::string& path);

 private:
  int fd_ = -1;
};

// The holds of one connection: its database's own and one per attached database (by schema
// name). The connection owns them and ends them only when SQLite closes it for good, after the
// last statement of a closed connection is finished: closing a hold's descriptor while SQLite
// still has the file open would also drop the locks SQLite keeps on it in this process.
struct ConnectionHolds {
  FileHold main;
  std::vector<std::pair<std::string, FileHold>> attached;
};

// Gives the connection an empty set of holds that it owns; raises a DbError when it cannot.
ConnectionHolds& AddConnectionHolds(sqlite3* db);

}  // namespace dao::detail
