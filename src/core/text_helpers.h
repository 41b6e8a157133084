#pragma once
// Small text operations shared by the parsers and helpers of the whole program. "Blank" means the
// space character only, as the old runtime's Trim does; TAB and other control characters stay.

#include <string>
#include <string_view>
#include <vector>

namespace modUtilities {

std::string TrimBlanks(std::string_view text);
std::string_view BlanksTrimmed(std::string_view text);  // the same, a view into `text`
std::string TrimLeadingBlanks(std::string_view text);
std::string TrimTrailingBlanks(std::string_view text);
std::string LowerCase(std::string_view text);  // ASCII letters
std::string UpperCase(std::string_view text);  // ASCII letters

// True when the text begins with the prefix, letter case ignored.
bool StartsWithText(std::string_view text, std::string_view prefix);

// The keyword is trimmed and followed by one blank; when the text begins with that (any case),
// it is removed, the rest trimmed into `text`, and the result is True. Otherwise the text stays.
bool StripLeadingKeyword(std::string& text, std::string_view keyword);

// The text with every occurrence of `from` replaced by `to`, from left to right (the replacements
// are not searched again). Letter case counts.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The text with each control character (below 32, and 127; TAB, CR and LF among them) shown as "?",
// so that it stays one field of one line.
std::string ControlCharactersShown(std::string_view text);

// The pieces between the separators, untrimmed: n separators give n + 1 pieces, so the empty
// text gives one empty piece.
std::vector<std::string> SplitAt(std::string_view text, char separator);

// True when the text holds one of the pattern characters "?", "*", "[" or "]".
bool HasWildcard(std::string_view text);

// The text without its first (last) character, trimmed, when that character is the given one;
// otherwise the text unchanged.
std::string StripLeadingCharacter(std::string_view text, char character);
std::string StripTrailingCharacter(std::string_view text, char character);

}  // namespace modUtilities
