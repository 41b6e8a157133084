#pragma once
// The old engine's LIKE patterns: "*" any run of characters, "?" one character, "#" one digit,
// "[a-z]" one character of a list or range, "[!a-z]" one character outside it; "_" and "%" are
// plain characters. Letter case is ignored. Text is UTF-8 and matched character by character.

#include <stdexcept>
#include <string_view>

namespace dao {

// Raises std::invalid_argument for a pattern with a "[" that is never closed.
bool LikeMatches(std::string_view text, std::string_view pattern);

}  // namespace dao
