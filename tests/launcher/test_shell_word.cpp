/*
 * Checks the quoting of a text as one shell word, by a round trip through a real shell and by the
 * exact form of two words.
 */
#include <gtest/gtest.h>

#include <stdio.h>

#include <string>

#include "platform/launcher/shell_word.h"

namespace {

// What the shell makes of the word: printf prints its argument back.
std::string ThroughShell(const std::string& word) {
  FILE* shell = popen(("printf %s " + word).c_str(), "r");
  std::string out;
  char buffer[256];
  // Reads raw bytes up to the end of the output, so a trailing newline is kept and compared.
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, shell)) > 0;) out.append(buffer, n);
  pclose(shell);
  return out;
}

TEST(ShellWord, EveryTextComesBackUnchangedThroughTheShell) {
  const std::string texts[] = {
      "",       " ",        "two words", "it's",        "''",      "$HOME",    "${HOME}x", "`id`",
      "$(id)",  "back\\slash", "\\'",     "line\nbreak", "tab\there", "trailing\n", "*",      "a;b|c&d>e",
  };
  for (const std::string& text : texts) {
    const std::string word = launcher::ShellWord(text);
    EXPECT_EQ(ThroughShell(word), text) << word;
  }
}

TEST(ShellWord, ApostropheIsClosedEscapedAndReopened) {
  EXPECT_EQ(launcher::ShellWord(""), "''");
  // The pieces are 'it', then \' outside the quotes, then 's'.
  EXPECT_EQ(launcher::ShellWord("it's"), "'it'\\''s'");
}

}  // namespace
