#pragma once
// The records of a workbook stream of an .xls (BIFF5 or BIFF8), and the reading of their fields.
// A record longer than 8224 bytes goes on in CONTINUE records; a text that crosses into one
// starts there with a new byte that says whether its characters take one byte or two.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace workbook::biff {

// A record or a field that ends before its layout does.
class Short : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Record {
  std::uint16_t id = 0;
  std::vector<std::string_view> pieces;  // the record's data, then each CONTINUE record's
};

// The records from an offset on, each with the CONTINUE records that follow it.
class RecordReader {
 public:
  RecordReader(std::string_view stream, std::size_t offset) : stream_(stream), at_(offset) {}
  // False at the end of the stream; raises Short for a record cut off by it.
  bool Next(Record& record);

 private:
  std::string_view stream_;
  std::size_t at_;
};

// Reads a record's fields in order across its pieces.
class Fields {
 public:
  explicit Fields(const Record& record) : pieces_(record.pieces) {}

  std::uint8_t U8();
  std::uint16_t U16();
  std::uint32_t U32();
  double F64();
  void Skip(std::size_t bytes);
  std::size_t Left() const;

  // A BIFF8 text as UTF-8: a 16-bit (or, for sheet names, 8-bit) character count, the flags, and
  // for the shared texts their rich-text runs and phonetic data, which are skipped.
  std::string Text8(bool shortCount, bool richAndPhonetic = false);
  // A BIFF5 text: its count and its bytes, which are of the workbook's code page.
  std::string Bytes5(bool shortCount);

 private:
  std::string_view Take(std::size_t bytes);
  std::string Characters(std::size_t count, bool wide);

  const std::vector<std::string_view>& pieces_;
  std::size_t piece_ = 0;
  std::size_t at_ = 0;
};

// One UTF-16 unit sequence's or Windows-1252 byte's text as UTF-8.
void AppendUtf8(std::string& out, char32_t code);
char32_t FromWindows1252(unsigned char byte);

}  // namespace workbook::biff
