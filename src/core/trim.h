#pragma once

#include <string>
#include <string_view>

namespace core {

// The text without the blanks at both ends (tabs and other spaces are kept).
std::string TrimBlanks(std::string_view text);

}  // namespace core
