#include "platform/workbook/xls_workbook.h"

#include <freexl.h>

#include <filesystem>
#include <fstream>

#include "platform/workbook/serial_dates.h"
#include "platform/workbook/sheet_builder.h"

namespace workbook {

namespace {

// An encrypted .xlsx is a compound file holding the package as the stream "EncryptedPackage".
bool IsEncryptedPackage(const std::string& path) {
  static const std::string name = [] {
    std::string utf16;
    for (char c : std::string("EncryptedPackage")) utf16 += {c, '\0'};
    return utf16;
  }();
  std::ifstream file(path, std::ios::binary);
  std::string block(1 << 16, '\0'), carry;
  while (file) {
    file.read(block.data(), static_cast<std::streamsize>(block.size()));
    const std::string window = carry + block.substr(0, static_cast<std::size_t>(file.gcount()));
    if (window.find(name) != std::string::npos) return true;
    carry = window.size() > name.size() ? window.substr(window.size() - name.size()) : window;
  }
  return false;
}

}  // namespace

XlsWorkbook::XlsWorkbook(const std::string& path, const Limits& limits) : Workbook(path, limits) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (!ec && size > limits.workbookBytes)
    throw TooLarge(path, "the file holds more than " + ByteSizeText(limits.workbookBytes));

  const void* handle = nullptr;
  const int opened = freexl_open(path.c_str(), &handle);
  handle_.reset(handle);
  unsigned int info = 0;
  if (opened != FREEXL_OK) {
    if (IsEncryptedPackage(path)) throw CannotRead(path, "it is encrypted");
    throw CannotRead(path, "it is damaged or no .xls workbook (error " + std::to_string(opened) + " of the .xls reader)");
  }
  if (freexl_get_info(handle_.get(), FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED)
    throw CannotRead(path, "it is protected by a password");
  if (freexl_get_info(handle_.get(), FREEXL_BIFF_DATEMODE, &info) == FREEXL_OK) date1904_ = info == FREEXL_BIFF_DATEMODE_1904;

  unsigned int count = 0;
  freexl_get_info(handle_.get(), FREEXL_BIFF_SHEET_COUNT, &count);
  for (unsigned int i = 0; i < count; ++i) {
    const char* name = nullptr;
    if (freexl_get_worksheet_name(handle_.get(), static_cast<unsigned short>(i), &name) != FREEXL_OK || !name)
      throw CannotRead(path, "the name of sheet " + std::to_string(i + 1) + " cannot be read");
    sheets_.push_back({name, false});
  }
}

void XlsWorkbook::Close::operator()(const void* handle) const {
  if (handle) freexl_close(handle);
}

Sheet XlsWorkbook::Read(int index, bool firstRowOnly, const CancelQuery& cancelled) {
  const SheetInfo& info = SheetAt(index);
  if (freexl_select_active_worksheet(handle_.get(), static_cast<unsigned short>(index)) != FREEXL_OK)
    throw CannotRead(path_, "sheet " + info.name + " cannot be read");
  unsigned int rows = 0;
  unsigned short columns = 0;
  freexl_worksheet_dimensions(handle_.get(), &rows, &columns);
  if (firstRowOnly) rows = std::min(rows, 1u);

  SheetBuilder builder(nullptr, limits_.cells, path_);
  for (unsigned int r = 0; r < rows; ++r) {
    if (cancelled && (r & 1023) == 1023 && cancelled()) throw Cancelled();
    builder.SetRow(r + 1);
    for (unsigned short c = 0; c < columns; ++c) {
      FreeXL_CellValue cell;
      if (freexl_get_cell_value(handle_.get(), r, c, &cell) != FREEXL_OK) continue;
      const std::uint32_t column = c + 1u;
      switch (cell.type) {
        case FREEXL_CELL_INT: builder.Number(column, cell.value.int_value); break;
        case FREEXL_CELL_DOUBLE: builder.Number(column, cell.value.double_value); break;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT: builder.Text(column, cell.value.text_value ? cell.value.text_value : ""); break;
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
          if (const auto serial = SerialFromDateText(cell.value.text_value ? cell.value.text_value : "", date1904_))
            builder.Number(column, *serial);
          else
            builder.Error(column, "#VALUE!");
          break;
        default: break;  // FREEXL_CELL_NULL
      }
    }
    builder.EndRow();
  }
  return builder.Finish();
}

Sheet XlsWorkbook::ReadSheet(int index, const CancelQuery& cancelled) { return Read(index, false, cancelled); }

Sheet XlsWorkbook::ReadFirstRow(int index) { return Read(index, true, {}); }

std::vector<std::string> XlsWorkbook::Notes() const {
  // What libfreexl does not give: it skips BOOLERR and FORMULA records and keeps no sheet's
  // visibility.
  return {
      "Boolean cells of an .xls workbook read as empty.",
      "Error cells of an .xls workbook read as empty.",
      "Formula cells of an .xls workbook read as empty, whatever their result.",
      "Hidden sheets of an .xls workbook read as visible.",
  };
}

}  // namespace workbook
