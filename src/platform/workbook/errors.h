#pragma once
// The failures of reading and writing workbooks. Every text names the file and the reason.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace workbook {

class Error : public std::runtime_error {
 public:
  // The number is libxlsxwriter's error number for a failed write, else 0; the description is the
  // reason alone, without the file.
  Error(const std::string& message, int number, std::string description);

  int Number() const { return number_; }
  const std::string& Description() const { return description_; }

 private:
  int number_;
  std::string description_;
};

// A long read stopped because its cancel query said so.
class Cancelled : public std::runtime_error {
 public:
  Cancelled();
};

// "The workbook <file> cannot be read: <reason>."
Error CannotRead(std::string_view path, std::string_view reason);
// "The workbook <file> is too large to read: <limit>"
Error TooLarge(std::string_view path, std::string_view limit);

// A size in bytes for messages: whole GiB, MiB or KiB where it divides, else bytes.
std::string ByteSizeText(std::uint64_t bytes);

}  // namespace workbook
