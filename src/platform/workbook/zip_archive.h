#pragma once
// A zip archive opened read-only through libzip, and one entry of it inflated as a stream. The
// inflated bytes are counted as they come, never taken from the sizes the archive declares.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct zip;
struct zip_file;

namespace workbook {

class ZipArchive {
 public:
  // Raises CannotRead for a file that is no readable archive.
  explicit ZipArchive(const std::string& path);
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  const std::string& Path() const { return path_; }
  std::uint64_t EntryCount() const;
  // The entry of that name, letter case ignored.
  std::optional<std::uint64_t> Find(std::string_view name) const;
  bool Encrypted(std::uint64_t entry) const;
  zip* Handle() const { return archive_; }

 private:
  std::string path_;
  zip* archive_ = nullptr;
};

class ZipEntryStream {
 public:
  // Past `budget` inflated bytes a read raises `overBudget`.
  ZipEntryStream(const ZipArchive& archive, std::uint64_t entry, std::string name, std::uint64_t budget,
                 std::string overBudget);
  ~ZipEntryStream();
  ZipEntryStream(const ZipEntryStream&) = delete;
  ZipEntryStream& operator=(const ZipEntryStream&) = delete;

  // Up to `size` bytes; 0 at the end. A damaged entry raises CannotRead.
  std::size_t Read(char* buffer, std::size_t size);
  std::uint64_t BytesRead() const { return count_; }

 private:
  const ZipArchive& archive_;
  std::string name_;
  zip_file* file_ = nullptr;
  std::uint64_t budget_;
  std::string overBudget_;
  std::uint64_t count_ = 0;
};

}  // namespace workbook
