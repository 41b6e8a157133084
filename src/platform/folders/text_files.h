#pragma once
// Text files as the program reads and writes them. Readers take UTF-8, or Windows-1252 when the
// bytes are no valid UTF-8, and lines that end in CR LF or LF; the text comes back as UTF-8.
// Files are written through file_writer.h.

#include <string>
#include <string_view>
#include <vector>

namespace folders {

// The file's text as UTF-8 (a leading byte-order mark dropped). False, with the reason in `error`,
// when the file cannot be read.
bool ReadTextFile(const std::string& path, std::string& text, std::string& error);

// The bytes as UTF-8: unchanged when they are valid UTF-8, else read as Windows-1252.
std::string DecodeText(std::string_view bytes);

// Why the first bytes of a file show that it is no text in UTF-8 or Windows-1252, or "": it begins
// with a UTF-16 or UTF-32 byte-order mark, or it holds a control character that no text holds (any
// below 32 but TAB, LF, FF, CR and the end-of-file mark 26; a NUL, say, of UTF-16 text without a
// byte-order mark or of a binary file).
std::string WhyNotText(std::string_view firstBytes);

// Why the first bytes of a file show that its lines end in a CR alone, which no reader takes for a
// line end (the whole file would read as one line), or "": they hold a CR before another byte and no
// LF at all.
std::string WhyNoLineEnds(std::string_view firstBytes);

// The lines of a text without their line ends (CR LF or LF), as views into the text. A last line
// without a line end counts; the end of the last line does not begin another.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace folders
