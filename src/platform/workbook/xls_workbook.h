#pragma once
// An .xls workbook (BIFF5 or BIFF8) read through libfreexl.

#include <string>
#include <vector>

#include "platform/workbook/workbook.h"

namespace workbook {

class XlsWorkbook : public Workbook {
 public:
  XlsWorkbook(const std::string& path, const Limits& limits);
  ~XlsWorkbook() override;

  Sheet ReadSheet(int index, const CancelQuery& cancelled) override;
  Sheet ReadFirstRow(int index) override;
  std::vector<std::string> Notes() const override;

 private:
  Sheet Read(int index, bool firstRowOnly, const CancelQuery& cancelled);

  const void* handle_ = nullptr;
  bool date1904_ = false;
};

}  // namespace workbook
