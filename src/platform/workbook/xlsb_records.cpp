/*
 * Turns an inflating stream into records, and a record's bytes into typed fields. Next has Have
 * bring enough bytes into one buffer, parses the header there and hands out a view of the data;
 * Fields then walks that view with a position of its own. A part that is cut off raises
 * CannotRead, while a record too short for the fields asked of it raises Short.
 */
#include "platform/workbook/xlsb_records.h"

#include <QString>
#include <bit>

#include "platform/workbook/errors.h"

namespace workbook::xlsb {

namespace {
constexpr std::size_t kBlock = 1 << 16;
}

BinaryPart::BinaryPart(std::unique_ptr<ZipEntryStream> stream, std::string name, std::string path)
    : stream_(std::move(stream)), name_(std::move(name)), path_(std::move(path)) {}

bool BinaryPart::Have(std::size_t bytes) {
  while (buffer_.size() - at_ < bytes && !end_) {
    // Dropping the consumed bytes moves the rest to the front, which is what ends the life of the
    // previous record's view.
    if (at_ > 0) {
      buffer_.erase(0, at_);
      at_ = 0;
    }
    const std::size_t size = buffer_.size();
    buffer_.resize(size + kBlock);
    const std::size_t n = stream_->Read(buffer_.data() + size, buffer_.size() - size);
    buffer_.resize(size + n);
    end_ = n == 0;
  }
  return buffer_.size() - at_ >= bytes;
}

void BinaryPart::Damaged(const std::string& why) const {
  throw CannotRead(path_, "the part " + name_ + " is damaged (" + why + ")");
}

bool BinaryPart::Next(Record& record) {
  if (!Have(1)) return false;
  // Up to two bytes of type, then up to four of size.
  std::uint32_t values[2] = {0, 0};
  const std::size_t widths[2] = {2, 4};
  for (int field = 0; field < 2; ++field) {
    for (std::size_t i = 0;; ++i) {
      // Reached only when the last byte allowed still had its high bit set.
      if (i == widths[field]) Damaged("a record header is malformed");
      if (!Have(1)) Damaged("a record header runs past the end of the part");
      const auto byte = static_cast<unsigned char>(buffer_[at_++]);
      // Bytes 0x9C 0x01 give 0x1C + (1 << 7) = 156.
      values[field] |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * i);
      if (!(byte & 0x80)) break;
    }
  }
  record.type = values[0];
  // Must come before the view is taken, since filling the buffer can move it.
  if (!Have(values[1])) Damaged("a record runs past the end of the part");
  record.data = std::string_view(buffer_).substr(at_, values[1]);
  at_ += values[1];
  return true;
}

std::string_view Fields::Take(std::size_t bytes) {
  if (bytes > Left()) throw Short();
  const std::string_view out = data_.substr(at_, bytes);
  at_ += bytes;
  return out;
}

std::uint8_t Fields::U8() { return static_cast<std::uint8_t>(Take(1)[0]); }

std::uint32_t Fields::U32() {
  const std::string_view b = Take(4);
  std::uint32_t value = 0;
  // Starts at the last byte, as the first is the lowest: 01 02 00 00 gives 513.
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(b[static_cast<std::size_t>(i)]);
  return value;
}

double Fields::F64() {
  // Read in a statement of its own, because the order of two U32 calls within one expression is
  // not fixed.
  const std::uint64_t low = U32();
  return std::bit_cast<double>(static_cast<std::uint64_t>(U32()) << 32 | low);
}

void Fields::Skip(std::size_t bytes) { Take(bytes); }

std::string Fields::WideText() {
  const std::uint32_t count = U32();
  if (count == 0xFFFFFFFF) return {};
  // Halving Left instead of doubling the count cannot overflow, and the check stops a false count
  // before it sizes the string.
  if (count > Left() / 2) throw Short();
  const std::string_view bytes = Take(2 * std::size_t{count});
  std::u16string units(count, u'\0');
  for (std::size_t i = 0; i < count; ++i)
    units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
  return QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size())).toStdString();
}

}  // namespace workbook::xlsb
