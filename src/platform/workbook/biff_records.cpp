/*
 * Walks a workbook stream record by record and decodes the fields without copying the stream.
 * RecordReader gathers a record and the CONTINUE records behind it as views into the stream, and
 * Fields moves one cursor, a piece and an offset in it, through them. The stream must therefore
 * outlive the record, and the record must not be given to Next again while a Fields reads it,
 * since Next clears the pieces. Data that ends early raises Short.
 */
#include "platform/workbook/biff_records.h"

#include <bit>
#include <cstring>

namespace workbook::biff {

namespace {

constexpr std::uint16_t kContinue = 0x003C;

// Little-endian; the caller checks the bounds.
std::uint16_t U16At(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                                << 8);
}

}  // namespace

bool RecordReader::Next(Record& record) {
  record.pieces.clear();
  // A header is two bytes of id and two of size, so fewer than four bytes left count as the end.
  if (at_ + 4 > stream_.size()) return false;
  record.id = U16At(stream_, at_);
  do {
    const std::size_t size = U16At(stream_, at_ + 2);
    if (at_ + 4 + size > stream_.size()) throw Short("a record runs past the end of the workbook stream");
    record.pieces.push_back(stream_.substr(at_ + 4, size));
    at_ += 4 + size;
  } while (at_ + 4 <= stream_.size() && U16At(stream_, at_) == kContinue);
  return true;
}

std::string_view Fields::Take(std::size_t bytes) {
  // Used-up and empty pieces are stepped over first, so a field that starts right at a boundary is
  // read from the next piece.
  while (piece_ < pieces_.size() && at_ == pieces_[piece_].size()) {
    ++piece_;
    at_ = 0;
  }
  // A field never crosses into a CONTINUE record; only texts and skipped data do.
  if (piece_ >= pieces_.size() || at_ + bytes > pieces_[piece_].size()) throw Short("a record ends before its fields");
  const std::string_view out = pieces_[piece_].substr(at_, bytes);
  at_ += bytes;
  return out;
}

std::uint8_t Fields::U8() { return static_cast<std::uint8_t>(Take(1)[0]); }

std::uint16_t Fields::U16() { return U16At(Take(2), 0); }

std::uint32_t Fields::U32() {
  const std::string_view b = Take(4);
  return U16At(b, 0) | static_cast<std::uint32_t>(U16At(b, 2)) << 16;
}

double Fields::F64() {
  const std::string_view b = Take(8);
  std::uint64_t bits = 0;
  // The lowest byte comes first in the record, so the loop starts from byte 7: 00 00 00 00 00 00
  // F0 3F gives 1.0.
  for (int i = 7; i >= 0; --i) bits = bits << 8 | static_cast<unsigned char>(b[static_cast<std::size_t>(i)]);
  return std::bit_cast<double>(bits);
}

void Fields::Skip(std::size_t bytes) {
  while (bytes > 0) {
    if (piece_ >= pieces_.size()) throw Short("a record ends before its fields");
    const std::size_t here = std::min(bytes, pieces_[piece_].size() - at_);
    at_ += here;
    bytes -= here;
    // A skip that ends exactly at a piece's end stays there, so that Characters still sees the
    // boundary.
    if (at_ == pieces_[piece_].size() && bytes > 0) {
      ++piece_;
      at_ = 0;
    }
  }
}

std::size_t Fields::Left() const {
  if (piece_ >= pieces_.size()) return 0;
  std::size_t left = pieces_[piece_].size() - at_;
  for (std::size_t p = piece_ + 1; p < pieces_.size(); ++p) left += pieces_[p].size();
  return left;
}

std::string Fields::Characters(std::size_t count, bool wide) {
  std::string out;
  char16_t high = 0;  // a surrogate waiting for its pair
  while (count > 0) {
    // Tested ahead of Take, which would cross the boundary silently and take the width byte for a
    // character.
    if (piece_ < pieces_.size() && at_ == pieces_[piece_].size()) {
      if (++piece_ >= pieces_.size()) throw Short("a text runs past its record");
      at_ = 0;
      wide = (U8() & 1) != 0;  // a text that crosses into a CONTINUE record says its width anew
    }
    if (piece_ >= pieces_.size()) throw Short("a text runs past its record");
    const std::size_t width = wide ? 2 : 1;
    // Counts whole characters only: a wide character split between two pieces leaves 0 here and
    // raises Short.
    const std::size_t here = std::min(count, (pieces_[piece_].size() - at_) / width);
    if (here == 0) throw Short("a text runs past its record");
    const std::string_view bytes = Take(here * width);
    for (std::size_t i = 0; i < here; ++i) {
      const char16_t unit = wide ? U16At(bytes, 2 * i) : static_cast<unsigned char>(bytes[i]);
      // The waiting unit is kept across pieces, so a CONTINUE record may split a pair. D83D DE00
      // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      if (unit >= 0xD800 && unit < 0xDC00) {
        high = unit;
        continue;
      }
      if (unit >= 0xDC00 && unit < 0xE000 && high)
        AppendUtf8(out, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
      else
        AppendUtf8(out, unit);
      high = 0;
    }
    count -= here;
  }
  return out;
}

std::string Fields::Text8(bool shortCount, bool richAndPhonetic) {
  const std::size_t count = shortCount ? U8() : U16();
  const std::uint8_t flags = U8();
  std::size_t runs = 0, phonetic = 0;
  // Both counts stand ahead of the characters, but their data follows them. With 2 runs and 10
  // phonetic bytes, 4 * 2 + 10 = 18 bytes are skipped, which leaves the cursor behind the whole
  // text.
  if (richAndPhonetic && (flags & 0x08)) runs = U16();
  if (richAndPhonetic && (flags & 0x04)) phonetic = U32();
  std::string text = Characters(count, (flags & 0x01) != 0);
  Skip(4 * runs + phonetic);
  return text;
}

std::string Fields::Bytes5(bool shortCount) {
  const std::size_t count = shortCount ? U8() : U16();
  std::string bytes;
  // Taken byte by byte, a text can run on into the next piece, where no width byte is expected.
  for (std::size_t i = 0; i < count; ++i) bytes += static_cast<char>(U8());
  return bytes;
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | code >> 6);
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | code >> 12);
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | code >> 18);
    out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

char32_t FromWindows1252(unsigned char byte) {
  // 0x80 to 0x9F differ from Latin-1; the five unused places keep their byte.
  static const char16_t high[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                    0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
  // 0x80 gives 0x20AC, the euro sign, while 0xE9 lies outside the table and is its own code.
  return byte >= 0x80 && byte < 0xA0 ? high[byte - 0x80] : byte;
}

}  // namespace workbook::biff
