#pragma once
// Texts stored end to end in one buffer, each reached by its number: no string object per text.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace workbook {

class StringPool {
 public:
  std::uint32_t Add(std::string_view text);
  std::string_view At(std::uint32_t index) const;
  std::size_t Size() const { return ends_.size(); }

 private:
  std::string chars_;
  std::vector<std::uint64_t> ends_;
};

}  // namespace workbook
