#include "platform/dao/like_pattern.h"

#include "platform/dao/nocase.h"

namespace dao {

namespace {

struct Char {
  char32_t code;
  size_t length;
};

// Decodes one UTF-8 character; a stray byte counts as a character of its own.
Char Decode(std::string_view s, size_t at) {
  const auto b = static_cast<unsigned char>(s[at]);
  const size_t length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
  if (length == 1 || at + length > s.size()) return {b, 1};
  char32_t code = b & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) code = (code << 6) | (static_cast<unsigned char>(s[at + i]) & 0x3F);
  return {code, length};
}

char32_t Fold(char32_t c) { return c < 0x80 ? static_cast<unsigned char>(FoldCase(static_cast<char>(c))) : c; }

// The pattern's one rule of lists: a list runs from its "[" (and an optional "!") to the next "]"
// that is not its first member, so "[]]" holds "]" and "[]" is never closed. Returns the index of
// the closing "]", or npos when the list is never closed.
size_t ListEnd(std::string_view pattern, size_t open) {
  size_t i = open + 1;
  if (i < pattern.size() && pattern[i] == '!') ++i;
  const size_t close = i < pattern.size() ? pattern.find(']', i + 1) : std::string_view::npos;
  return close;
}

// Tests the pattern element at `p` (one character's worth) against c; `next` is set after it.
bool MatchElement(std::string_view pattern, size_t p, char32_t c, size_t& next) {
  const Char head = Decode(pattern, p);
  next = p + head.length;
  if (head.code == '?') return true;
  if (head.code == '#') return c >= '0' && c <= '9';
  if (head.code != '[') return Fold(head.code) == Fold(c);
  const size_t close = ListEnd(pattern, p);
  size_t i = next;
  bool negate = false;
  if (pattern[i] == '!') {
    negate = true;
    ++i;
  }
  bool found = false;
  while (i < close) {
    const Char low = Decode(pattern, i);
    i += low.length;
    char32_t high = low.code;
    if (i + 1 < close && pattern[i] == '-') {
      const Char upper = Decode(pattern, i + 1);
      high = upper.code;
      i += 1 + upper.length;
    }
    const char32_t f = Fold(c);
    if ((f >= Fold(low.code) && f <= Fold(high)) || (c >= low.code && c <= high)) found = true;
  }
  next = close + 1;
  return found != negate;
}

}  // namespace

bool IsWellFormedLikePattern(std::string_view pattern) {
  for (size_t p = pattern.find('['); p != std::string_view::npos; p = pattern.find('[', p)) {
    p = ListEnd(pattern, p);
    if (p == std::string_view::npos) return false;
  }
  return true;
}

bool LikeMatches(std::string_view text, std::string_view pattern) {
  if (!IsWellFormedLikePattern(pattern)) throw std::invalid_argument("Invalid pattern string");
  size_t t = 0, p = 0;
  size_t starPattern = std::string_view::npos, starText = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starPattern = ++p;
      starText = t;
      continue;
    }
    const Char c = Decode(text, t);
    size_t next = 0;
    if (p < pattern.size() && MatchElement(pattern, p, c.code, next)) {
      p = next;
      t += c.length;
      continue;
    }
    if (starPattern == std::string_view::npos) return false;
    starText += Decode(text, starText).length;  // let the last "*" take one more character
    t = starText;
    p = starPattern;
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace dao
