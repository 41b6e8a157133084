#pragma once
// Letter-case-insensitive comparison of names, as the database compares them (ASCII letters only,
// like SQLite's NOCASE collation).

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace dao {

inline char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c; }

inline bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  return true;
}

inline int CompareNoCase(std::string_view a, std::string_view b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    const char x = FoldCase(a[i]), y = FoldCase(b[i]);
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

inline std::string FoldedKey(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = FoldCase(c);
  return out;
}

// Hash and equality of names ignoring letter case, for unordered containers looked up by views
// without folding a copy of the name first.
struct HashNoCase {
  using is_transparent = void;
  size_t operator()(std::string_view s) const {
    char folded[32];
    if (s.size() > sizeof folded) return std::hash<std::string>()(FoldedKey(s));
    for (size_t i = 0; i < s.size(); ++i) folded[i] = FoldCase(s[i]);
    return std::hash<std::string_view>()(std::string_view(folded, s.size()));
  }
};

struct EqualNoCase {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return EqualsNoCase(a, b); }
};

struct LessNoCase {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return CompareNoCase(a, b) < 0; }
};

}  // namespace dao
