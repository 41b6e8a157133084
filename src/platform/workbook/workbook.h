#pragma once
// Reading workbooks without any spreadsheet program: .xlsx, .xlsm and .xlsb through our own reader
// on libzip, .xls (BIFF5 and BIFF8) through our own reader of its records. The kind is told by the file's first bytes, never by
// its extension; the file is only ever read.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/workbook/errors.h"
#include "platform/workbook/sheet.h"

namespace workbook {

// What a read may take before it stops with the too-large error.
struct Limits {
  std::uint64_t partBytes = 1ull << 30;      // one inflated part
  std::uint64_t workbookBytes = 4ull << 30;  // all inflated parts together (an .xls: the file)
  std::uint64_t entries = 10000;             // entries of the archive
  std::uint64_t cells = 50'000'000;          // the used range of one sheet, rows times columns
};

// Asked now and then during a long read; true stops it with Cancelled.
using CancelQuery = std::function<bool()>;

struct SheetInfo {
  std::string name;
  bool hidden = false;  // hidden or very hidden
};

class Workbook {
 public:
  virtual ~Workbook() = default;

  const std::string& Path() const { return path_; }
  // The worksheets in workbook order. Chart, dialog and macro sheets are left out.
  const std::vector<SheetInfo>& Sheets() const { return sheets_; }
  // The used range of the sheet at that place (from 0). Raises Error, or Cancelled.
  virtual Sheet ReadSheet(int index, const CancelQuery& cancelled = {}) = 0;
  // Row 1 of the sheet alone; the read stops after it.
  virtual Sheet ReadFirstRow(int index) = 0;
  // What this file cannot give as it holds it (for the import log); empty for .xlsx.
  virtual std::vector<std::string> Notes() const { return {}; }
  // The worksheet that was active when the workbook was last saved, as its place in Sheets(): the
  // first worksheet when the file does not tell or names a sheet of another kind.
  int ActiveSheet() const { return activeSheet_; }
  // The workbook counts its dates from 1904 instead of 1900.
  bool Date1904() const { return date1904_; }

 protected:
  Workbook(std::string path, Limits limits) : path_(std::move(path)), limits_(limits) {}
  const SheetInfo& SheetAt(int index) const;

  std::string path_;
  Limits limits_;
  std::vector<SheetInfo> sheets_;
  int activeSheet_ = 0;
  bool date1904_ = false;
};

// Opens the workbook by its first bytes: "PK\3\4" an .xlsx, .xlsm or .xlsb, D0 CF 11 E0 an .xls.
// Anything else, a protected or encrypted file or a damaged archive raises Error.
std::unique_ptr<Workbook> Open(const std::string& path, const Limits& limits = {});

}  // namespace workbook
