/*
 * Chooses the reader for a workbook by comparing the file's leading bytes with two container
 * signatures, then gives that reader the path and not the stream. SheetAt is the bounds-checked
 * lookup the readers inherit; a bad index is the caller's mistake and raises std::out_of_range
 * instead of Error.
 */
#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "platform/workbook/workbook.h"
#include "platform/workbook/xls_workbook.h"
#include "platform/workbook/xlsx_workbook.h"

namespace workbook {

const SheetInfo& Workbook::SheetAt(int index) const {
  if (index < 0 || index >= static_cast<int>(sheets_.size()))
    throw std::out_of_range("no sheet " + std::to_string(index) + " in " + path_);
  return sheets_[static_cast<std::size_t>(index)];
}

std::unique_ptr<Workbook> Open(const std::string& path, const Limits& limits) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw CannotRead(path, std::string("it cannot be opened (") + std::strerror(errno) + ")");
  unsigned char head[8] = {};
  file.read(reinterpret_cast<char*>(head), sizeof head);
  // A short read is no failure by itself: each signature is compared only when enough bytes came,
  // so an empty file reaches the last throw.
  const auto got = file.gcount();
  file.close();

  static const unsigned char zip[] = {'P', 'K', 3, 4};
  static const unsigned char compound[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  if (got >= 4 && std::memcmp(head, zip, 4) == 0) return std::make_unique<XlsxWorkbook>(path, limits);
  if (got >= 8 && std::memcmp(head, compound, 8) == 0) return std::make_unique<XlsWorkbook>(path, limits);
  throw CannotRead(path, "it is no .xlsx, .xlsm, .xlsb or .xls workbook");
}

}  // namespace workbook
