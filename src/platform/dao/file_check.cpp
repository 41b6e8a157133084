// Judging a file before it is opened: ours, whole, and given back its last committed state when
// a crash cut a commit short.

#include <sqlite3.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/dao/db_error.h"
#include "platform/dao/schema_internal.h"

namespace dao::detail {

namespace {

using Header = std::array<unsigned char, 100>;

std::optional<Header> ReadHeader(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  Header h{};
  if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) return std::nullopt;
  return h;
}

uint32_t Be32(const Header& h, int off) {
  return (uint32_t(h[off]) << 24) | (uint32_t(h[off + 1]) << 16) | (uint32_t(h[off + 2]) << 8) | h[off + 3];
}

bool IsOurs(const Header& h) {
  return std::memcmp(h.data(), "SQLite format 3", 16) == 0 && static_cast<int>(Be32(h, 68)) == kApplicationId;
}

// A crash inside a commit leaves the file partly written (often shorter than its header says)
// and a hot journal beside it; SQLite rolls the journal back at its first read of the file, when
// no other connection holds it. Only a file that names itself ours is handed to SQLite: any
// other file with a journal beside it is left as it is.
void RollBackHotJournal(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path + "-journal", ec)) return;
  const auto header = ReadHeader(path);
  if (!header || !IsOurs(*header)) return;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
    sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  // A file held by another connection is judged as it stands; its holder keeps it sound.
  sqlite3_close(db);
}

}  // namespace

void CheckHeader(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec))
    throw DbError(err::kFileNotFound, "Could not find file.", path);
  RollBackHotJournal(path);
  const auto fileSize = std::filesystem::file_size(path, ec);
  const auto header = ReadHeader(path);
  if (!header || ec || !IsOurs(*header)) throw DbError(err::kNotADatabase, "Unrecognized database format.", path);
  const Header& h = *header;
  uint32_t pageSize = (uint32_t(h[16]) << 8) | h[17];
  if (pageSize == 1) pageSize = 65536;
  const uint32_t pageCount = Be32(h, 28);
  const bool countValid = Be32(h, 24) == Be32(h, 92);
  // A damaged page size (0, or no power of two from 512 on) must not be divided by.
  const bool pageSizeValid = pageSize >= 512 && (pageSize & (pageSize - 1)) == 0;
  if (!pageSizeValid || fileSize % pageSize != 0 ||
      (countValid && static_cast<unsigned long long>(pageSize) * pageCount > fileSize))
    throw DbError(err::kNotADatabase, "Unrecognized database format.", path);
}

}  // namespace dao::detail
