#pragma once
// One stream of a compound file (the container of an .xls workbook), read whole into memory. Every
// sector chain is checked against the file's bounds and for loops, so a damaged file is refused
// with a reason instead of being read past its end.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace workbook {

class CompoundFile {
 public:
  // Raises std::runtime_error with the reason when the bytes hold no sound compound file.
  explicit CompoundFile(std::string bytes);

  // The stream of the first of these names found in the root storage (case-insensitive, ASCII).
  std::optional<std::string> Stream(const std::vector<std::string_view>& names) const;
  bool HasStream(std::string_view name) const;

 private:
  struct Entry {
    std::string name;                              // ASCII letters only; others as '?'
    int type = 0;                                  // 1 storage, 2 stream, 5 root
    std::uint32_t left = 0, right = 0, child = 0;  // links of the directory tree
    std::uint32_t start = 0;
    std::uint64_t size = 0;
  };

  std::string Chain(std::uint32_t start, std::uint64_t size, bool mini) const;
  const Entry* Find(std::string_view name) const;

  std::string bytes_;
  std::size_t sectorSize_ = 512;
  std::size_t miniSectorSize_ = 64;
  std::uint32_t miniCutoff_ = 4096;
  std::vector<std::uint32_t> fat_;
  std::vector<std::uint32_t> miniFat_;
  std::string miniStream_;
  std::vector<Entry> entries_;
};

}  // namespace workbook
