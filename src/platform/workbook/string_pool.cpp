/*
 * Packs texts into one buffer and records where each ends; a text starts at the end of the one
 * before.
 */
#include "platform/workbook/string_pool.h"

namespace workbook {

std::uint32_t StringPool::Add(std::string_view text) {
  chars_.append(text);
  ends_.push_back(chars_.size());
  return static_cast<std::uint32_t>(ends_.size() - 1);
}

// The index must be below Size(). The view points into the buffer, which a later Add may move.
std::string_view StringPool::At(std::uint32_t index) const {
  const std::uint64_t begin = index == 0 ? 0 : ends_[index - 1];
  return std::string_view(chars_).substr(begin, ends_[index] - begin);
}

}  // namespace workbook
