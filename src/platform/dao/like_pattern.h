#pragma once
// The old engine's LIKE patterns: "*" any run of characters, "?" one character, "#" one digit,
// "[a-z]" one character of a list or range, "[!a-z]" one character outside it; "_" and "%" are
// plain characters. Letter case is ignored. Text is UTF-8 and matched character by character.

#include <stdexcept>
#include <string_view>

namespace dao {

// Whether the matcher can run the pattern: every "[" begins a list that a later "]" closes, the
// "]" right after "[" or "[!" being a member of the list, not its end. So "A[]", "[!]*" and "[a"
// are not well formed; "[]]" is (the list of "]"). Whoever checks a pattern before it runs asks
// this.
bool IsWellFormedLikePattern(std::string_view pattern);

// Raises std::invalid_argument for a pattern that is not well formed.
bool LikeMatches(std::string_view text, std::string_view pattern);

}  // namespace dao
