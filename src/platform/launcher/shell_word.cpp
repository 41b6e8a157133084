/*
 * Quotes text for a shell by wrapping it in single quotes.
 */
#include "platform/launcher/shell_word.h"

namespace launcher {

std::string ShellWord(std::string_view text) {
  std::string word = "'";
  for (const char c : text) {
    // Nothing can be escaped inside single quotes, so the quoting is closed, an escaped quote
    // added and the quoting reopened: it's becomes 'it'\''s'.
    if (c == '\'')
      word += "'\\''";
    else
      word += c;
  }
  word += '\'';
  return word;
}

}  // namespace launcher
