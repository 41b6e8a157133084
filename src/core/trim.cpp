/*
 * Finds the first and last characters other than a blank and copies what lies between.
 */
#include "core/trim.h"

namespace core {

std::string TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace core
