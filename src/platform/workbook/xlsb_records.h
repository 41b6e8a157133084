#pragma once
// The records of a part of an .xlsb, read as the part inflates. A record starts with its type in
// one or two bytes and its size in one to four, seven bits a byte, low bits first, the high bit
// saying that another byte follows; its data follow.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/workbook/zip_archive.h"

namespace workbook::xlsb {

// A record whose data end before its layout does.
class Short : public std::runtime_error {
 public:
  Short() : std::runtime_error("a record ends before its fields") {}
};

struct Record {
  std::uint32_t type = 0;
  std::string_view data;  // valid until the next record is read
};

class BinaryPart {
 public:
  BinaryPart(std::unique_ptr<ZipEntryStream> stream, std::string name, std::string path);

  // The next record; false at the end of the part. A header or data cut off by the end raise
  // CannotRead naming the part.
  bool Next(Record& record);
  const std::string& Name() const { return name_; }
  const std::string& Path() const { return path_; }  // the workbook's
  std::uint64_t BytesRead() const { return stream_->BytesRead(); }

 private:
  // False when the part ends before `bytes` more bytes from at_.
  bool Have(std::size_t bytes);
  [[noreturn]] void Damaged(const std::string& why) const;

  std::unique_ptr<ZipEntryStream> stream_;
  std::string name_;
  std::string path_;
  std::string buffer_;
  std::size_t at_ = 0;
  bool end_ = false;
};

// Reads a record's fields in order; past its data they raise Short.
class Fields {
 public:
  explicit Fields(std::string_view data) : data_(data) {}

  std::uint8_t U8();
  std::uint32_t U32();
  double F64();
  void Skip(std::size_t bytes);
  std::size_t Left() const { return data_.size() - at_; }
  // A count of UTF-16 units and the units, as UTF-8; a count of 0xFFFFFFFF, allowed where the
  // text may be missing, reads as empty.
  std::string WideText();

 private:
  std::string_view Take(std::size_t bytes);

  std::string_view data_;
  std::size_t at_ = 0;
};

}  // namespace workbook::xlsb
