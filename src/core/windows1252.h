#pragma once
// Text in the single-byte code page of the files GAMS reads. The program keeps its text as UTF-8;
// one character of it is one byte in the code page, so counting characters of the UTF-8 text
// counts the bytes written.

#include <cstddef>
#include <string>
#include <string_view>

namespace core {

// Each character as its Windows-1252 byte; a character the code page lacks, and a byte that is
// not valid UTF-8, becomes "?".
std::string ToWindows1252(std::string_view utf8);

// The number of characters of UTF-8 text, a byte that is not valid UTF-8 counting as one.
std::size_t CharacterCount(std::string_view utf8);

// The bytes of the character that begins at byte `pos` (1 for a byte that is not valid UTF-8).
std::size_t CharacterLength(std::string_view utf8, std::size_t pos);

// The first `count` characters of UTF-8 text, counted as CharacterCount does.
std::string LeadingCharacters(std::string_view utf8, std::size_t count);

}  // namespace core
