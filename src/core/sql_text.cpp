/*
 * Turns values and names into pieces of SQL text: it's becomes 'it''s', and Group becomes [Group].
 */
#include "core/sql_text.h"

namespace core {

std::string SqlQuoted(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '\'';
  for (char c : text) {
    if (c == '\'') out += '\'';
    out += c;
  }
  out += '\'';
  return out;
}

std::string SqlName(std::string_view name) { return "[" + std::string(name) + "]"; }

}  // namespace core
