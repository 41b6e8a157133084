#pragma once
// An .xls workbook (BIFF5 or BIFF8) read by our own reader of its compound file and records: the
// values of cells, the stored results of formulas, Booleans and error values, texts of any length,
// and which sheets are hidden.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/workbook/code_page.h"
#include "platform/workbook/string_pool.h"
#include "platform/workbook/workbook.h"

namespace workbook {

class XlsWorkbook : public Workbook {
 public:
  XlsWorkbook(const std::string& path, const Limits& limits);

  Sheet ReadSheet(int index, const CancelQuery& cancelled) override;
  Sheet ReadFirstRow(int index) override;
  std::vector<std::string> Notes() const override { return notes_; }

 private:
  void ReadGlobals();
  Sheet Read(int index, bool firstRowOnly, const CancelQuery& cancelled);

  std::string stream_;  // the workbook stream
  bool biff8_ = true;
  CodePage codePage_;  // of BIFF5's texts
  std::vector<std::size_t> sheetOffsets_;  // where each sheet's records begin in the stream
  std::shared_ptr<StringPool> texts_ = std::make_shared<StringPool>();  // BIFF8's shared texts
  std::uint32_t textsDeclared_ = 0;  // as the table says; those past texts_ could not be read
  std::string textsProblem_;         // why the table ended early
  std::vector<std::string> notes_;
};

}  // namespace workbook
