#pragma once
// Text files as the program reads and writes them. Readers take UTF-8, or Windows-1252 when the
// bytes are no valid UTF-8, and lines that end in CR LF or LF; the text comes back as UTF-8.
// Writers put a file under its name only when it is complete.

#include <string>
#include <string_view>
#include <vector>

namespace folders {

// The file's text as UTF-8 (a leading byte-order mark dropped). False, with the reason in `error`,
// when the file cannot be read.
bool ReadTextFile(const std::string& path, std::string& text, std::string& error);

// The bytes as UTF-8: unchanged when they are valid UTF-8, else read as Windows-1252.
std::string DecodeText(std::string_view bytes);

// The lines of a text without their line ends (CR LF or LF), as views into the text. A last line
// without a line end counts; the end of the last line does not begin another.
std::vector<std::string_view> SplitLines(std::string_view text);

// Writes the bytes to a temporary file beside `path` and renames it over `path` when complete, so
// that a failure leaves an older file as it was. False, with the reason in `error`, on failure.
bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace folders
