#pragma once
// Quoting for POSIX shell scripts that the program writes.

#include <string>
#include <string_view>

namespace launcher {

// The text as one single-quoted POSIX shell word: the shell reads it back unchanged, whatever it
// holds (blanks, "$", backquotes, backslashes, line breaks). An embedded "'" is written '\''.
std::string ShellWord(std::string_view text);

}  // namespace launcher
