#pragma once
// The line break of the program's messages and of the files it writes for other programs.

inline constexpr const char* kLineBreak = "\r\n";
