/*
 * Turns the bytes of text files into UTF-8 and explains why some bytes are not usable text.
 * Decoding first validates the whole input as UTF-8 and falls back to Windows-1252 for all of it
 * when one sequence is bad. Reading a file drops the byte-order mark before decoding; the two
 * checks that return a reason work on raw bytes and are left to the caller to run.
 */
#include "platform/folders/text_files.h"

#include <QFile>
#include <array>
#include <cstdint>

#include "platform/folders/not_a_file.h"
#include "platform/folders/paths.h"

namespace folders {

namespace {

// Length of the UTF-8 sequence that starts at `i`, or 0 when it is not a valid one.
size_t Utf8SequenceLength(std::string_view bytes, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  size_t length = 0;
  std::uint32_t minimum = 0;
  std::uint32_t code = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, minimum = 0x80, code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, minimum = 0x800, code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, minimum = 0x10000, code = lead & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the bytes counts as invalid, and the loop below never reads
  // past the end.
  if (i + length > bytes.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82 and ends as
    // 0x20AC.
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  // Refuses overlong forms, codes past the Unicode range and surrogates. C0 AF, say, decodes to
  // 0x2F, which is below the two-byte minimum of 0x80.
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

bool IsUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    const size_t length = Utf8SequenceLength(bytes, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

// Three bytes are enough here because the codes come from single bytes or from the 16-bit table; a
// code above 0xFFFF would not be encoded properly.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Windows-1252 code points of the bytes 0x80 to 0x9F; the five undefined bytes keep their value.
constexpr std::array<std::uint16_t, 32> kCp1252High = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                       0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

std::string DecodeText(std::string_view bytes) {
  if (IsUtf8(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // Only 0x80 to 0x9F differ from Latin-1, where the byte is the code point. 0x80 maps to 0x20AC
    // and is written E2 82 AC; 0xE9 stays 0xE9 and is written C3 A9.
    AppendUtf8(out, byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : byte);
  }
  return out;
}

std::string WhyNotText(std::string_view bytes) {
  // The last mark starts with NULs, so its length is given; as a plain C string it would be empty,
  // and every text starts with an empty string. The little-endian UTF-32 mark, FF FE 00 00, is
  // caught by the first test.
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") || bytes.starts_with(std::string_view("\0\0\xFE\xFF", 4)))
    return "it begins with the byte-order mark of UTF-16 or UTF-32 text";
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Without the cast, bytes from 0x80 up could be negative where char is signed and would be
    // taken for control characters.
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte >= 32 || byte == '\t' || byte == '\n' || byte == '\f' || byte == '\r' || byte == 26) continue;
    return "byte " + std::to_string(i + 1) + " is the control character " + std::to_string(byte) +
           ", which no text holds";
  }
  return {};
}

std::string WhyNoLineEnds(std::string_view bytes) {
  const size_t cr = bytes.find('\r');
  // A CR as the very last byte proves nothing, since `bytes` may be just the start of a file and
  // the LF may come next.
  if (cr == std::string_view::npos || cr + 1 == bytes.size() || bytes.find('\n') != std::string_view::npos) return {};
  return "the lines of the file end in a CR alone, where a line ends in LF or CR LF";
}

bool ReadTextFile(const std::string& path, std::string& text, std::string& error) {
  if (FolderExists(path)) {
    error = FolderNotFileText(path);
    return false;
  }
  QFile file(QString::fromStdString(FromStoredPath(path)));
  if (!file.open(QIODevice::ReadOnly)) {
    error = file.errorString().toStdString();
    return false;
  }
  const QByteArray bytes = file.readAll();
  // readAll returns whatever it got and does not signal a failure itself, so the error state is
  // what tells a partial read from a whole one.
  if (file.error() != QFileDevice::NoError) {
    error = file.errorString().toStdString();
    return false;
  }
  std::string_view view(bytes.constData(), static_cast<size_t>(bytes.size()));
  if (view.starts_with("\xEF\xBB\xBF")) view.remove_prefix(3);
  text = DecodeText(view);
  return true;
}

// The views stay valid only as long as the caller's text does. "a\r\n\nb" gives "a", "" and "b";
// an empty text gives no lines.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    const size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    // At most one CR is dropped per line, also from a last line that has no LF; the test against
    // `start` keeps an empty line from looking at the byte before it.
    if (end > start && text[end - 1] == '\r') --end;
    lines.push_back(text.substr(start, end - start));
    start = next;
  }
  return lines;
}

}  // namespace folders
