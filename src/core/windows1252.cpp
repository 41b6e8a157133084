/*
 * Decodes UTF-8 one character at a time and maps each to a single code page byte. Conversion,
 * counting and cutting all step through the text with the same decoder, so they agree on where a
 * character ends, even in invalid text. The decoder reports a length of at least 1, which is what
 * lets these loops finish.
 */
#include "core/windows1252.h"

#include <array>
#include <cstdint>

namespace core {

namespace {

struct Character {
  std::int32_t codePoint;  // -1 for a byte that is not valid UTF-8
  std::size_t length;
};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

Character NextCharacter(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  std::int32_t codePoint = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07;
  } else {
    return {-1, 1};
  }
  if (pos + length > text.size()) return {-1, 1};
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[pos + i]);
    // Only the lead byte is given up, so decoding resumes at the very next byte: C3 41 becomes
    // "?A".
    if (!IsContinuation(byte)) return {-1, 1};
    // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 0x29 = 0xE9.
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  // Indexed by length: the smallest code point that needs that many bytes. E0 80 80 decodes to 0,
  // below 0x800, and is refused as overlong.
  constexpr std::array<std::int32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
  if (codePoint < kSmallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    return {-1, 1};
  return {codePoint, length};
}

// The characters of bytes 0x80 to 0x9F of the code page; 0 where the byte stands for none.
constexpr std::array<std::int32_t, 32> kHighControlRange = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char CodePageByte(std::int32_t codePoint) {
  if (codePoint < 0) return '?';
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<char>(codePoint);
  // The index is the offset from 0x80, so 0x20AC at index 0 gives byte 0x80. The table's zeros
  // cannot match, because code point 0 has already returned above.
  for (std::size_t i = 0; i < kHighControlRange.size(); ++i)
    if (kHighControlRange[i] == codePoint) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

std::string ToWindows1252(std::string_view utf8) {
  std::string bytes;
  bytes.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const Character c = NextCharacter(utf8, pos);
    bytes += CodePageByte(c.codePoint);
    pos += c.length;
  }
  return bytes;
}

std::size_t CharacterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < utf8.size(); ++count) pos += NextCharacter(utf8, pos).length;
  return count;
}

std::size_t CharacterLength(std::string_view utf8, std::size_t pos) { return NextCharacter(utf8, pos).length; }

std::string LeadingCharacters(std::string_view utf8, std::size_t count) {
  std::size_t pos = 0;
  for (std::size_t taken = 0; taken < count && pos < utf8.size(); ++taken) pos += NextCharacter(utf8, pos).length;
  return std::string(utf8.substr(0, pos));
}

}  // namespace core
