/*
 * Drops the blanks, measures how far a number reaches from the start of the text and converts just
 * that part.
 */
#include "platform/dao/leading_number.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "platform/dao/nocase.h"

namespace dao {

double LeadingNumber(std::string_view text) {
  std::string s;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s += c;
  // "&H1F" gives 31 and "&o17" gives 15; the conversion stops at the first character that is no
  // digit of the base.
  if (s.size() > 2 && s[0] == '&' && (FoldCase(s[1]) == 'h' || FoldCase(s[1]) == 'o'))
    return static_cast<double>(std::strtoll(s.c_str() + 2, nullptr, FoldCase(s[1]) == 'h' ? 16 : 8));
  size_t end = 0;
  if (end < s.size() && (s[end] == '+' || s[end] == '-')) ++end;
  while (end < s.size() && std::isdigit(static_cast<unsigned char>(s[end]))) ++end;
  if (end < s.size() && s[end] == '.')
    for (++end; end < s.size() && std::isdigit(static_cast<unsigned char>(s[end]));) ++end;
  // An exponent counts only with a digit after it: "1.5D3" is rewritten to "1.5e3" and gives 1500,
  // while "12ex" gives 12.
  if (end < s.size() && (FoldCase(s[end]) == 'e' || FoldCase(s[end]) == 'd')) {
    size_t e = end + 1;
    if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
    if (e < s.size() && std::isdigit(static_cast<unsigned char>(s[e]))) {
      while (e < s.size() && std::isdigit(static_cast<unsigned char>(s[e]))) ++e;
      s[end] = 'e';
      end = e;
    }
  }
  // Given the whole text, strtod would also accept "0x10" or "inf".
  return std::strtod(s.substr(0, end).c_str(), nullptr);
}


}  // namespace dao
